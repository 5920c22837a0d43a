// Whether a folder chosen as the dictation tree is one, and which folder to offer instead when
// the user evidently picked a neighbour of the tree. A dictation tree is a folder that holds
// the log folder "_Log" (the person lists folder "_OVData" beside it is optional).
#pragma once

#include <QString>

namespace ovhost {

inline constexpr char kLogFolderName[] = "_Log";
inline constexpr char kPersonListFolderName[] = "_OVData";

struct TreeSuggestion {
  enum class Kind {
    Tree,      // the chosen folder holds "_Log"
    Offer,     // it does not, but `offer` evidently is the tree meant
    NotATree,  // it does not, and no tree is near enough to offer
  };
  Kind kind = Kind::NotATree;
  QString offer;  // absolute, without a trailing separator; only for Offer
};

// The tree meant is offered for the log folder itself or a folder inside it (its tree), for
// the person lists folder of a tree, and for a folder that holds exactly one tree. A folder
// that does not exist, or cannot be read, is not a tree.
TreeSuggestion SuggestedTree(const QString& chosen);

}  // namespace ovhost
