// The check of a folder chosen as the dictation tree, over a table of fixture folders.
#include "ovhost/tree_suggestion.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace ovhost {
namespace {

struct SuggestionCase {
  const char* picked;
  TreeSuggestion::Kind kind;
  const char* offer;  // below the fixture's root; only for Offer
};

TEST(OvhostTreeSuggestion, OffersTheTreeMeantForItsNeighbours) {
  ovr::testing::TempDir dir;
  // A tree with both folders, one with logs only, a folder holding one tree, one holding two,
  // a "_Log" that is a file, and a folder named like a log folder outside any tree.
  dir.MakeDirectories("office/main/_Log/2026/11/13");
  dir.MakeDirectories("office/main/_OVData");
  dir.MakeDirectories("office/notes");
  dir.MakeDirectories("branches/north/_Log");
  dir.MakeDirectories("branches/south/_Log");
  dir.MakeDirectories("lonely/_OVData");
  dir.WriteFile("fake/_Log", "not a folder");
  dir.MakeDirectories("stray/_Log");
  dir.WriteFile("stray/_Log/readme.txt", "");
  dir.MakeDirectories("stray/_Log/inside");
  dir.MakeDirectories("hidden/.tree/_Log");
  using Kind = TreeSuggestion::Kind;
  const SuggestionCase cases[] = {
      {"office/main", Kind::Tree, ""},
      {"office/main/", Kind::Tree, ""},
      {"branches/north", Kind::Tree, ""},
      {"office/main/_Log", Kind::Offer, "office/main"},
      {"office/main/_Log/", Kind::Offer, "office/main"},
      {"office/main/_Log/2026/11", Kind::Offer, "office/main"},
      {"office/main/_OVData", Kind::Offer, "office/main"},
      {"office", Kind::Offer, "office/main"},
      {"hidden", Kind::Offer, "hidden/.tree"},
      // Two trees inside: none is the obvious one.
      {"branches", Kind::NotATree, ""},
      {"lonely/_OVData", Kind::NotATree, ""},
      {"lonely", Kind::NotATree, ""},
      {"fake", Kind::NotATree, ""},
      {"office/notes", Kind::NotATree, ""},
      {"missing", Kind::NotATree, ""},
      {"fake/_Log", Kind::NotATree, ""},
      // "stray" holds a folder "_Log": it is a tree, and the folders inside its log folder offer it.
      {"stray", Kind::Tree, ""},
      {"stray/_Log/inside", Kind::Offer, "stray"},
  };
  for (const SuggestionCase& c : cases) {
    const TreeSuggestion suggestion = SuggestedTree(QString::fromStdString(dir / c.picked));
    EXPECT_EQ(suggestion.kind, c.kind) << c.picked;
    const std::string offer = c.kind == Kind::Offer ? dir / c.offer : std::string();
    EXPECT_EQ(suggestion.offer.toStdString(), offer) << c.picked;
  }
}

}  // namespace
}  // namespace ovhost
