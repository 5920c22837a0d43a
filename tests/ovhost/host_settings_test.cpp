// The host's settings file: paths resolved against the file's directory, defaults, problems,
// what is refused or read only in part, and saving without losing what the user wrote.
#include "ovhost/host_settings.h"
#include "literal_bytes.h"
#include "qt_printing.h"
#include "support/file_fixtures.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <functional>

namespace ovhost {
namespace {

using ovr::testing::BlockingWatchdog;
using ovr::testing::MakeFifo;
using ovr::testing::ReadFile;
using ovr::testing::TempDir;
using testing::LiteralBytes;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Test parameter names may hold only letters, digits and underscores, so every other byte becomes
// an underscore: "tree with dots" becomes "tree_with_dots". The cast to unsigned char keeps bytes
// above 127 out of the undefined negative range of std::isalnum.
std::string TestName(std::string title) {
  for (char& c : title) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return title;
}

// One row of the path table: the settings text to write, the getter to call and the text it must
// return once its placeholders are filled in.
struct PathCase {
  const char* title;
  const char* lines;  // the settings file
  // Member function pointers such as &HostSettings::DictationTreeDirectory convert to this
  // std::function and are called with the settings object as their only argument.
  std::function<QString(const HostSettings&)> read;
  const char* expected;  // {dir} is the settings file's directory, {home} the home directory
};

// Google Test prints a parameter in failure messages through this overload; only the title is
// printed, because the std::function member has no printable form.
void PrintTo(const PathCase& example, std::ostream* out) { *out << example.title; }

class OvhostSettingsPaths : public ::testing::TestWithParam<PathCase> {};

// The file goes into a conf subdirectory, so a relative value must resolve against conf, not
// against the temporary directory or the working directory.
TEST_P(OvhostSettingsPaths, ResolvesAgainstTheSettingsFile) {
  const TempDir dir;
  const PathCase& example = GetParam();
  const std::string file = dir.WriteFile("conf/ovhost.ini", example.lines);
  const HostSettings settings(Q(file), QStringLiteral("/opt/ovhost"));

  QString expected = QString::fromUtf8(example.expected);
  // QString::replace returns the string itself, so both placeholders are filled in one chain, e.g.
  // "{dir}/dictations/" becomes "<temp>/conf/dictations/".
  expected.replace(QStringLiteral("{dir}"), Q(dir / "conf")).replace(QStringLiteral("{home}"), QDir::homePath());
  EXPECT_EQ(example.read(settings), expected);
  // Every row must also load without a problem, the empty Trace value included.
  EXPECT_TRUE(settings.Problems().isEmpty()) << settings.Problems().join('\n').toStdString();
}

// Directory getters end in '/' and file getters do not. Values are cleaned: "a/../b/./c" becomes
// {dir}/b/c/. A quoted value keeps its trailing blank. Section and key names match whatever their
// case.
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

// The settings file's directory does not exist either. Even so, the trace and local INI defaults
// sit beside the path given, and the plug-in default sits below the program directory passed
// second.
TEST(OvhostSettings, MissingFileGivesDefaults) {
  const TempDir dir;
  const HostSettings settings(Q(dir / "nowhere/ovhost.ini"), QStringLiteral("/opt/ovhost"));

  EXPECT_TRUE(settings.Problems().isEmpty());
  EXPECT_EQ(settings.LanguageId(), 9);
  EXPECT_EQ(settings.SubLanguageId(), 1);
  EXPECT_EQ(settings.PlugInDirectory(), QStringLiteral("/opt/ovhost/plugins/"));
  EXPECT_EQ(settings.TraceFile(), Q(dir / "nowhere/ovhost-trace.log"));
  EXPECT_EQ(settings.LocalIniFile(), Q(dir / "nowhere/OVLocal.ini"));
  // The defaults of these two directories are not fixed here, only their form: absolute and ending
  // in '/'.
  for (const QString& directory : {settings.DictationTreeDirectory(), settings.OutputDirectory()}) {
    EXPECT_TRUE(QDir::isAbsolutePath(directory)) << directory.toStdString();
    EXPECT_TRUE(directory.endsWith(u'/')) << directory.toStdString();
  }
  EXPECT_TRUE(settings.OutputDirectory().endsWith(QStringLiteral("/OVRoleStat/")));
}

// Without a setting, the plug-ins lie beside the program (a build tree) or, for a program
// installed in PREFIX/bin, in PREFIX/lib/ovhost/plugins.
TEST(OvhostSettings, FindsThePlugInsOfABuildTreeAndOfAnInstallation) {
  // program is the program directory inside the temporary directory, directories are created
  // before loading, and plugIns is the expected result.
  struct Case {
    const char* program;
    std::vector<const char*> directories;
    const char* plugIns;
  } cases[] = {
      {"build/bin", {"build/bin/plugins", "build/lib/ovhost/plugins"}, "build/bin/plugins/"},
      {"usr/bin", {"usr/lib/ovhost/plugins"}, "usr/lib/ovhost/plugins/"},
      {"usr/bin", {}, "usr/bin/plugins/"},
      {"opt/tools", {"opt/lib/ovhost/plugins"}, "opt/tools/plugins/"},
  };
  // Trace of the rows: build/bin has both candidates and takes the one beside the program. usr/bin
  // with only usr/lib/ovhost/plugins takes that one. usr/bin with neither falls back to
  // usr/bin/plugins/ although it is absent. opt/tools is no bin directory, so opt/lib is not
  // considered.
  for (const auto& c : cases) {
    // A fresh directory per row, so folders made for one row cannot decide the next.
    const TempDir dir;
    SCOPED_TRACE(c.program);
    for (const char* directory : c.directories) dir.MakeDirectories(directory);
    // No settings file exists at this path, so only the program directory decides the plug-in
    // directory.
    const HostSettings settings(Q(dir / "ovhost.ini"), Q(dir / c.program));
    EXPECT_EQ(settings.PlugInDirectory(), Q(dir / c.plugIns));
  }
}

// A non-numeric Id falls back to 9 with exactly one problem quoting the offending key and value,
// while SubLanguageId=2 from the same section is still taken.
TEST(OvhostSettings, LanguageThatIsNoNumberIsReportedAndDefaulted) {
  const TempDir dir;
  const std::string file = dir.WriteFile("ovhost.ini", "[Language]\nId=German\nSubLanguageId=2\n");
  const HostSettings settings(Q(file), QStringLiteral("/opt/ovhost"));

  EXPECT_EQ(settings.LanguageId(), 9);
  EXPECT_EQ(settings.SubLanguageId(), 2);
  ASSERT_EQ(settings.Problems().size(), 1);
  EXPECT_TRUE(settings.Problems().front().contains(QStringLiteral("Id=German")));
}

// The plug-in asks for the five priorities only, so a key of another name would set nothing
// without a word; the five are taken without regard to case, and comments are no keys.
TEST(OvhostSettings, TargetThatNamesNoPriorityIsReported) {
  // Of the [Targets] keys, only urgnet and eilig are unknown, so exactly two problems arise, in
  // file order. The comment line naming urgnet adds none, and Regional in [PlugIn] is not checked
  // against the priorities.
  const TempDir dir;
  const std::string file = dir.WriteFile("ovhost.ini",
                                         "[Targets]\n; urgnet is a typing error\nurgnet=2h\nURGENT=4h\nHigh = 8h\n"
                                         "normal=72h\ndeadline=2d\nblocked=none\neilig=1h\n[PlugIn]\nRegional=de-DE\n");
  const HostSettings settings(Q(file), QStringLiteral("/opt/ovhost"));

  ASSERT_EQ(settings.Problems().size(), 2) << settings.Problems().join(u'\n').toStdString();
  EXPECT_TRUE(settings.Problems()[0].contains(QStringLiteral("[Targets] urgnet is not a priority")));
  EXPECT_TRUE(settings.Problems()[1].contains(QStringLiteral("[Targets] eilig is not a priority")));
  EXPECT_TRUE(settings.Problems()[0].contains(Q(file)));
  // The value written under URGENT is found with the lowercase name.
  EXPECT_EQ(settings.TargetSetting(QStringLiteral("urgent")), QStringLiteral("4h"));
}

// A directory stands where the file belongs. Loading reports it once and falls back to defaults.
// An in-memory change is allowed, but Save refuses it and the directory stays a directory.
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

// A missing file is not a problem but a note naming the path. Save returns an empty string on
// success, and that save also creates the absent typo directory.
TEST(OvhostSettings, MissingFileIsNotedAndCreatedOnTheFirstChange) {
  const TempDir dir;
  const std::string file = dir / "typo/ovhost.ini";
  HostSettings settings(Q(file), QStringLiteral("/opt/ovhost"));

  EXPECT_TRUE(settings.MissingFileNote().contains(Q(file))) << settings.MissingFileNote().toStdString();
  EXPECT_TRUE(settings.MissingFileNote().contains(QStringLiteral("does not exist")));
  EXPECT_TRUE(settings.Problems().isEmpty());
  settings.setLanguageId(7);
  EXPECT_EQ(settings.Save(), QString());

  // Reading the new file back gives the saved value and no note, since the file now exists.
  const HostSettings created(Q(file), QStringLiteral("/opt/ovhost"));
  EXPECT_EQ(created.LanguageId(), 7);
  EXPECT_EQ(created.MissingFileNote(), QString());
}

// A settings file linked to a shared one, kept private or given to someone stays so: the new
// version goes through the link, with the file's mode and owner. What was put in its place
// since it was read, and is no file, is refused and left as it is.
TEST(OvhostSettings, SavesThroughLinksKeepingModeAndOwnerAndNeverOverWhatIsNoFile) {
  const BlockingWatchdog watchdog;
  const TempDir dir;
  const std::string shared = dir.WriteFile("shared/ovhost.ini", "[Language]\nId=9\n");
  // Mode 0600 differs from what a newly created file would usually get, so a save that replaced
  // the file instead of writing into it shows here.
  ASSERT_EQ(::chmod(shared.c_str(), 0600), 0);
  const passwd* nobody = ::getpwnam("nobody");
  // Only root can give a file to another user, so the owner check runs only then and is skipped
  // elsewhere.
  const bool giveAway = ::geteuid() == 0 && nobody != nullptr;
  if (giveAway) {
    ASSERT_EQ(::chown(shared.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  }
  dir.MakeDirectories("user");
  // The relative target resolves against user/, so the link leads to shared/ovhost.ini.
  std::filesystem::create_symlink("../shared/ovhost.ini", dir / "user/ovhost.ini");

  HostSettings settings(Q(dir / "user/ovhost.ini"), QStringLiteral("/opt/ovhost"));
  settings.setLanguageId(7);
  EXPECT_EQ(settings.Save(), QString());
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "user/ovhost.ini"));
  // The link stays a link, and the shared file holds the new text with its Id line changed in
  // place.
  EXPECT_EQ(ReadFile(shared), "[Language]\nId=7\n");
  struct stat status {};
  ASSERT_EQ(::stat(shared.c_str(), &status), 0);
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
  // type bits, so the mode must still be exactly 0600.
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  if (giveAway) {
    EXPECT_EQ(status.st_uid, nobody->pw_uid);
  }

  // Swapping the target for a FIFO after loading shows that Save checks what is there at save
  // time, not what was read.
  std::filesystem::remove(shared);
  MakeFifo(shared);
  settings.setLanguageId(8);
  const QString refusal = settings.Save();
  // The refusal names the path the settings were opened with, that is the link, not the FIFO it
  // leads to.
  EXPECT_TRUE(refusal.contains(QStringLiteral("cannot write %1: a FIFO has this name").arg(Q(dir / "user/ovhost.ini"))))
      << refusal.toStdString();
  EXPECT_EQ(std::filesystem::status(shared).type(), std::filesystem::file_type::fifo);
  // Exactly one entry in shared/, so the refused save left no temporary or spare file beside the
  // FIFO.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "shared"), {}), 1);
}

// A value with a line break would end its line: on the next start the rest would be read as
// keys of their own. It is refused with the reason, and the setting stays as it was.
TEST(OvhostSettings, RefusesAFolderNameThatALineCannotHold) {
  const TempDir dir;
  const std::string file = dir.WriteFile("ovhost.ini", "[Directories]\nDictationTree=/srv/tree\n");
  HostSettings settings(Q(file), QStringLiteral("/opt/ovhost"));
  // Each row holds a name with a control character, the same name as the message shows it with
  // that character escaped, and the cause named in the message.
  const struct {
    QString name;
    const char* shown;
    const char* cause;
  } cases[] = {
      {QStringLiteral("/srv/a\n[Files]\nTrace=/etc/passwd"), "/srv/a\\n[Files]\\nTrace=/etc/passwd", "a line break"},
      {QStringLiteral("/srv/a\rb"), "/srv/a\\rb", "a line break"},
      {QStringLiteral("/srv/a") + QChar(u'\0') + QStringLiteral("b"), "/srv/a\\0b", "a NUL character"},
  };
  // All rows go through the same settings object, so each refusal must leave the earlier tree,
  // shown with its trailing '/' although the file holds none.
  for (const auto& c : cases) {
    EXPECT_EQ(settings.setDictationTreeDirectory(c.name),
              QStringLiteral("The folder %1 cannot be the dictation tree: its name holds %2, which the settings file %3 "
                             "cannot hold. The dictation tree stays /srv/tree/")
                  .arg(QString::fromUtf8(c.shown), QString::fromUtf8(c.cause), Q(file)));
    EXPECT_EQ(settings.DictationTreeDirectory(), QStringLiteral("/srv/tree/"));
  }
  // After the refusals a save succeeds and the file is byte for byte as written, still without the
  // trailing '/'.
  EXPECT_EQ(settings.Save(), QString());
  EXPECT_EQ(ReadFile(file), "[Directories]\nDictationTree=/srv/tree\n");
}

// What sits where the settings file belongs, built in `dir`; the path to give as settings file.
struct RefusedCase {
  const char* title;
  // make builds the object in the given temporary directory and returns the path to open as the
  // settings file.
  std::function<std::string(const TempDir& dir)> make;
  const char* cause;  // a part of the problem
};

void PrintTo(const RefusedCase& example, std::ostream* out) { *out << example.title; }

class OvhostSettingsRefused : public ::testing::TestWithParam<RefusedCase> {};

// Reading a FIFO would wait for a writer forever, and a device or a huge file would be read
// until memory runs out: none is read, and none is ever written over.
TEST_P(OvhostSettingsRefused, IsReportedNeverReadWholeAndNeverWritten) {
  const BlockingWatchdog watchdog;
  const TempDir dir;
  const std::string path = GetParam().make(dir);
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);

  HostSettings settings(Q(path), QStringLiteral("/opt/ovhost"));

  ASSERT_EQ(settings.Problems().size(), 1) << settings.Problems().join('\n').toStdString();
  const QString& problem = settings.Problems().front();
  EXPECT_TRUE(problem.contains(Q(path))) << problem.toStdString();
  EXPECT_TRUE(problem.contains(QString::fromUtf8(GetParam().cause))) << problem.toStdString();
  // Defaults apply, and there is no missing-file note, because something does stand at the path.
  EXPECT_EQ(settings.LanguageId(), 9);
  EXPECT_EQ(settings.MissingFileNote(), QString());
  settings.setLanguageId(7);
  // The save answer says the change holds for this session only.
  EXPECT_TRUE(settings.Save().contains(QStringLiteral("this session only"))) << settings.Save().toStdString();
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_size, before.st_size);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OvhostSettingsRefused,
    ::testing::Values(
        RefusedCase{"FIFO", [](const TempDir& dir) { return MakeFifo(dir / "ovhost.ini"); }, "is a FIFO"},
        RefusedCase{"link to a FIFO",
                    [](const TempDir& dir) {
                      // The link's name is the settings path, so the refusal must come from what
                      // the link leads to.
                      MakeFifo(dir / "fifo");
                      std::filesystem::create_symlink(dir / "fifo", dir / "ovhost.ini");
                      return dir / "ovhost.ini";
                    },
                    "is a FIFO"},
        RefusedCase{"endless device", [](const TempDir&) { return std::string("/dev/zero"); },
                    "is a character device"},
        RefusedCase{"larger than a settings file can be",
                    [](const TempDir& dir) {
                      // 1024 * 1024 + 1 = 1048577 bytes. The padding is semicolons, which run on
                      // from the Id line into one long line, so only the size can make this file
                      // unfit.
                      std::string text = "[Language]\nId=7\n";
                      text.resize(1024 * 1024 + 1, ';');
                      return dir.WriteFile("ovhost.ini", text);
                    },
                    "too large"}),
    [](const auto& info) { return TestName(info.param.title); });

// One file that is not clean UTF-8 text: its bytes, the language and tree expected from the lines
// that are text, and a piece of the problem.
struct NotTextCase {
  const char* title;
  std::string bytes;
  std::int32_t languageId;  // as read from the file
  const char* tree;         // {dir}: the settings file's directory; empty: the default
  const char* cause;        // a part of the problem
};

void PrintTo(const NotTextCase& example, std::ostream* out) { *out << example.title; }

class OvhostSettingsNotText : public ::testing::TestWithParam<NotTextCase> {};

// Decoding such a file and writing it back would replace its bytes for good: it is read line by
// line, what is text counts, and the file stays exactly as it is.
TEST_P(OvhostSettingsNotText, ReadsWhatIsTextAndNeverWritesTheFile) {
  // The file lies directly in the temporary directory, so the {dir} placeholder of the tree stands
  // for dir.path() here.
  const TempDir dir;
  const std::string file = dir.WriteFile("ovhost.ini", GetParam().bytes);
  HostSettings settings(Q(file), QStringLiteral("/opt/ovhost"));

  ASSERT_EQ(settings.Problems().size(), 1) << settings.Problems().join('\n').toStdString();
  const QString& problem = settings.Problems().front();
  for (const QString& part : {Q(file), QString::fromUtf8(GetParam().cause), QStringLiteral("this session only")}) {
    EXPECT_TRUE(problem.contains(part)) << problem.toStdString() << "\n lacks " << part.toStdString();
  }
  EXPECT_EQ(settings.LanguageId(), GetParam().languageId);
  // An empty tree means the row expects the default tree.
  const QString tree = QString::fromUtf8(GetParam().tree).replace(QStringLiteral("{dir}"), Q(dir.path()));
  if (tree.isEmpty()) {
    // The default is taken from a settings object for a file that does not exist in the same
    // directory, so both defaults derive from the same place; the empty program directory only
    // affects plug-ins, which are not compared.
    EXPECT_EQ(settings.DictationTreeDirectory(), HostSettings(Q(dir / "none.ini"), {}).DictationTreeDirectory());
  } else {
    EXPECT_EQ(settings.DictationTreeDirectory(), tree);
  }

  // Both changes are made and the save is refused naming the file, yet the new language holds in
  // memory while the file keeps every byte.
  settings.setLanguageId(8);
  settings.setDictationTreeDirectory(QStringLiteral("/srv/elsewhere"));
  const QString refusal = settings.Save();
  EXPECT_TRUE(refusal.contains(Q(file)) && refusal.contains(QStringLiteral("this session only")))
      << refusal.toStdString();
  EXPECT_EQ(settings.LanguageId(), 8) << "the change holds for the session";
  EXPECT_EQ(ReadFile(file), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OvhostSettingsNotText,
    ::testing::Values(
        NotTextCase{"Latin-1 comment", "; Einstellungen f\xFCr Herrn M\xFCller\n[Language]\nId=7\n[Directories]\n"
                                       "DictationTree=tree\n",
                    7, "{dir}/tree/", "is not UTF-8 text (line 1)"},
        NotTextCase{"Latin-1 path keeps its default",
                    "[Language]\r\nId=7\r\n[Directories]\r\nDictationTree=M\xFCller\r\n", 7, "",
                    "is not UTF-8 text (line 4)"},
        NotTextCase{"Latin-1 section keeps its keys apart",
                    "[Directories]\nOutput=out\n[Verzeichnisse f\xFCr mich]\nDictationTree=other\n", 9, "",
                    "(line 3)"},
        NotTextCase{"NUL byte", LiteralBytes("[Language]\nId=7\n[Directories]\nDictationTree=tr\0ee\n"), 7, "",
                    "NUL bytes (line 4)"},
        NotTextCase{"UTF-16", LiteralBytes("\xFF\xFE[\0L\0a\0n\0g\0u\0a\0g\0e\0]\0\n\0I\0d\0=\0\x37\0\n\0"), 9, "",
                    "(line 1)"},
        NotTextCase{"binary", LiteralBytes("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0\xC0\x10"), 9,
                    "", "(line 1)"}),
    [](const auto& info) { return TestName(info.param.title); });

// before is the file as written, after is the exact text expected once the language and dictation
// tree are set and saved.
struct SaveCase {
  const char* title;
  std::string before;
  std::string after;
};

void PrintTo(const SaveCase& example, std::ostream* out) { *out << example.title; }

class OvhostSettingsSave : public ::testing::TestWithParam<SaveCase> {};

// The test checks the saved bytes exactly and then reads them back, so the rewrite must also load
// as the same settings.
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

// "Id = 9" becomes "Id=7" in place, beneath its comment. DictationTree is appended at the end of
// [Directories], ahead of the blank line. Missing sections follow a blank line, [Language] before
// [Directories]. A CRLF file gets CRLF on the new lines too.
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
