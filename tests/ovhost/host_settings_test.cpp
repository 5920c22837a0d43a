// The host's settings file: paths resolved against the file's directory, defaults, problems,
// and saving without losing what the user wrote.
#include "ovhost/host_settings.h"
#include "qt_printing.h"
#include "support/temp_dir.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

namespace ovhost {
namespace {

using ovr::testing::ReadFile;
using ovr::testing::TempDir;

QString Q(const std::string& text) { return QString::fromStdString(text); }

std::string TestName(std::string title) {
  for (char& c : title) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return title;
}

struct PathCase {
  const char* title;
  const char* lines;  // the settings file
  std::function<QString(const HostSettings&)> read;
  const char* expected;  // {dir} is the settings file's directory, {home} the home directory
};

void PrintTo(const PathCase& example, std::ostream* out) { *out << example.title; }

class OvhostSettingsPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(OvhostSettingsPaths, ResolvesAgainstTheSettingsFile) {
  const TempDir dir;
  const PathCase& example = GetParam();
  const std::string file = dir.WriteFile("conf/ovhost.ini", example.lines);
  const HostSettings settings(Q(file), QStringLiteral("/opt/ovhost"));

  QString expected = QString::fromUtf8(example.expected);
  expected.replace(QStringLiteral("{dir}"), Q(dir / "conf")).replace(QStringLiteral("{home}"), QDir::homePath());
  EXPECT_EQ(example.read(settings), expected);
  EXPECT_TRUE(settings.Problems().isEmpty()) << settings.Problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OvhostSettingsPaths,
    ::testing::Values(
        PathCase{"relative tree", "[Directories]\nDictationTree=dictations\n",
                 &HostSettings::DictationTreeDirectory, "{dir}/dictations/"},
        PathCase{"absolute tree", "[Directories]\nDictationTree=/srv/tree/\n", &HostSettings::DictationTreeDirectory,
                 "/srv/tree/"},
        PathCase{"tree with dots", "[Directories]\nDictationTree=a/../b/./c\n", &HostSettings::DictationTreeDirectory,
                 "{dir}/b/c/"},
        PathCase{"tree in home", "[Directories]\nDictationTree=~/tree\n", &HostSettings::DictationTreeDirectory,
                 "{home}/tree/"},
        PathCase{"quoted tree keeps its blanks", "[Directories]\nDictationTree = \"my tree \"\n",
                 &HostSettings::DictationTreeDirectory, "{dir}/my tree /"},
        PathCase{"names without regard to case", "[directories]\ndictationtree=lower\n",
                 &HostSettings::DictationTreeDirectory, "{dir}/lower/"},
        PathCase{"output", "[Directories]\nOutput=reports\n", &HostSettings::OutputDirectory, "{dir}/reports/"},
        PathCase{"plug-ins", "[Directories]\nPlugIns=mine\n", &HostSettings::PlugInDirectory, "{dir}/mine/"},
        PathCase{"local INI file", "[Files]\nLocalINI=local/OV.ini\n", &HostSettings::LocalIniFile,
                 "{dir}/local/OV.ini"},
        PathCase{"network OVMCF file", "[Files]\nNetworkOVMCF=/net/OVMCF.ini\n", &HostSettings::NetworkOvmcfFile,
                 "/net/OVMCF.ini"},
        PathCase{"trace", "; where the trace goes\n[Files]\nTrace=logs/trace.log\n", &HostSettings::TraceFile,
                 "{dir}/logs/trace.log"},
        PathCase{"empty value means the default", "[Files]\nTrace=\n", &HostSettings::TraceFile,
                 "{dir}/ovhost-trace.log"}),
    [](const auto& info) { return TestName(info.param.title); });

TEST(OvhostSettings, MissingFileGivesDefaults) {
  const TempDir dir;
  const HostSettings settings(Q(dir / "nowhere/ovhost.ini"), QStringLiteral("/opt/ovhost"));

  EXPECT_TRUE(settings.Problems().isEmpty());
  EXPECT_EQ(settings.LanguageId(), 9);
  EXPECT_EQ(settings.SubLanguageId(), 1);
  EXPECT_EQ(settings.PlugInDirectory(), QStringLiteral("/opt/ovhost/plugins/"));
  EXPECT_EQ(settings.TraceFile(), Q(dir / "nowhere/ovhost-trace.log"));
  EXPECT_EQ(settings.LocalIniFile(), Q(dir / "nowhere/OVLocal.ini"));
  for (const QString& directory : {settings.DictationTreeDirectory(), settings.OutputDirectory()}) {
    EXPECT_TRUE(QDir::isAbsolutePath(directory)) << directory.toStdString();
    EXPECT_TRUE(directory.endsWith(u'/')) << directory.toStdString();
  }
  EXPECT_TRUE(settings.OutputDirectory().endsWith(QStringLiteral("/OVRoleStat/")));
}

TEST(OvhostSettings, LanguageThatIsNoNumberIsReportedAndDefaulted) {
  const TempDir dir;
  const std::string file = dir.WriteFile("ovhost.ini", "[Language]\nId=German\nSubLanguageId=2\n");
  const HostSettings settings(Q(file), QStringLiteral("/opt/ovhost"));

  EXPECT_EQ(settings.LanguageId(), 9);
  EXPECT_EQ(settings.SubLanguageId(), 2);
  ASSERT_EQ(settings.Problems().size(), 1);
  EXPECT_TRUE(settings.Problems().front().contains(QStringLiteral("Id=German")));
}

TEST(OvhostSettings, UnreadableFileIsReportedKeptAndNeverOverwritten) {
  const TempDir dir;
  const std::string path = dir.MakeDirectories("ovhost.ini");  // a directory cannot be read as a file
  HostSettings settings(Q(path), QStringLiteral("/opt/ovhost"));

  ASSERT_EQ(settings.Problems().size(), 1);
  EXPECT_TRUE(settings.Problems().front().contains(Q(path)));
  EXPECT_EQ(settings.LanguageId(), 9);
  settings.setLanguageId(7);
  EXPECT_TRUE(settings.Save().contains(QStringLiteral("could not be read")));
  EXPECT_TRUE(QFileInfo(Q(path)).isDir());
}

struct SaveCase {
  const char* title;
  std::string before;
  std::string after;
};

void PrintTo(const SaveCase& example, std::ostream* out) { *out << example.title; }

class OvhostSettingsSave : public ::testing::TestWithParam<SaveCase> {};

TEST_P(OvhostSettingsSave, ChangesOnlyTheKeysSet) {
  const TempDir dir;
  const std::string file = dir.WriteFile("ovhost.ini", GetParam().before);
  HostSettings settings(Q(file), QStringLiteral("/opt/ovhost"));
  settings.setLanguageId(7);
  settings.setDictationTreeDirectory(QStringLiteral("/srv/tree"));

  EXPECT_TRUE(settings.Save().isEmpty());
  EXPECT_EQ(ReadFile(file), GetParam().after);
  const HostSettings reread(Q(file), QStringLiteral("/opt/ovhost"));
  EXPECT_EQ(reread.LanguageId(), 7);
  EXPECT_EQ(reread.DictationTreeDirectory(), QStringLiteral("/srv/tree/"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, OvhostSettingsSave,
    ::testing::Values(
        SaveCase{"keys in place, comments kept",
                 "; my host\n[Language]\n; German is 7\nId = 9\nSubLanguageId=2\n\n[Directories]\nOutput=out\n\n"
                 "[Files]\nTrace=t.log\n",
                 "; my host\n[Language]\n; German is 7\nId=7\nSubLanguageId=2\n\n[Directories]\nOutput=out\n"
                 "DictationTree=/srv/tree\n\n[Files]\nTrace=t.log\n"},
        SaveCase{"missing sections added", "; nothing yet\n",
                 "; nothing yet\n\n[Language]\nId=7\n\n[Directories]\nDictationTree=/srv/tree\n"},
        SaveCase{"line endings kept", "[Language]\r\nId=9\r\n", "[Language]\r\nId=7\r\n\r\n[Directories]\r\n"
                                                                "DictationTree=/srv/tree\r\n"}),
    [](const auto& info) { return TestName(info.param.title); });

}  // namespace
}  // namespace ovhost
