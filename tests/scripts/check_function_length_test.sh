#!/usr/bin/env bash
# scripts/check-function-length on a small tree: it must name exactly the functions longer than
# 60 lines, each with its file, the line its declaration begins on, its name and its length,
# and fail; a function of 60 lines passes. Braces in comments, strings, raw strings, character
# literals and preprocessor lines must not shift what it measures, a lambda counts as part of
# its function, a constructor's initializer list as part of the constructor, and a namespace,
# class or enumeration is no function however long.
# Usage: check_function_length_test.sh SOURCE_DIR
set -euo pipefail
check="$1/scripts/check-function-length"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# `count` statements, one a line.
statements() { for ((i = 0; i < $1; ++i)); do echo "  Step($i);"; done; }

mkdir -p "$tree/src/layer" "$tree/apps/tool" "$tree/tests"

# 60 lines from signature to brace passes, 61 do not; the line is the one the declaration
# begins on, past its template clause.
cat >"$tree/src/layer/bounds.cpp" <<CODE
// One function exactly at the limit, one just over it.
namespace sample {
void AtTheLimit() {
$(statements 58)
}

template <typename T>
T
OverTheLimit(T value) {
$(statements 57)
  return value;
}
}  // namespace sample
CODE

# Braces that are no braces, before a long function: counted, they would swallow or split it.
cat >"$tree/src/layer/literals.cpp" <<CODE
// Braces in text of every kind.
#define BEGIN_BLOCK {
#define BEGIN_TWO_BLOCKS \\
  { {
namespace sample {
const char* Css() {
  return R"css(
table { border: 0; }
td::before { content: "}"; }
td { )" ;
)css";
}
char Brace() { return '{'; }  // { a comment
/* } another one
   { */
const char* Text() { return "{\"{"; }
const char* Wide() { return u8R"x(})")x"; }
int Million() { return 1'000'000 + 0x1'0 + '}'; }
void Long() {
$(statements 59)
}
}  // namespace sample
CODE

# A lambda longer than 60 lines inside a function: the function is measured, the lambda not on
# its own.
cat >"$tree/src/layer/lambdas.cpp" <<CODE
// Lambdas.
#include <functional>
namespace sample {
void WithLambda() {
  auto each = [](int value) {
$(statements 59)
  };
  each(1);
}
void ShortWithLongLambdaOutside() {
  std::function<void()> nothing = [] {};
}
}  // namespace sample
CODE

# A constructor whose initializer list holds braces and strings with braces; a class, an
# enumeration and a namespace far longer than 60 lines, with a long inline member function.
cat >"$tree/apps/tool/widget.h" <<CODE
// A widget.
#pragma once
#include <string>
namespace sample {
enum class Shade : int {
$(for ((i = 0; i < 70; ++i)); do echo "  kShade$i,"; done)
};
class Widget : public Base<sizeof(int)> {
 public:
  Widget(int a, int b) noexcept
      : a_{a},
        b_(std::string{"}"}),
        c_{'{'} {
$(statements 56)
  }
  ~Widget() {
$(statements 10)
  }
  bool operator==(const Widget& other) const {
$(statements 59)
    return true;
  }
$(for ((i = 0; i < 70; ++i)); do echo "  int member${i}_ = $i;"; done)
  int a_{0};
  std::string b_;
  char c_;
};
}  // namespace sample
CODE

# Out-of-line members and a destructor; sources outside src/ and apps/ and files of other kinds
# are not checked.
cat >"$tree/apps/tool/widget.cpp" <<CODE
// A widget's members.
#include "tool/widget.h"
namespace sample {
Widget::~Widget() {
$(statements 59)
}
}  // namespace sample
CODE
{ echo 'void InATest() {'; statements 70; echo '}'; } >"$tree/tests/long_test.cpp"
{ echo 'void InAnotherKindOfFile() {'; statements 70; echo '}'; } >"$tree/src/layer/notes.txt"

expected=(
  'src/layer/bounds.cpp:65: OverTheLimit is 61 lines (at most 60)'
  'src/layer/lambdas.cpp:4: WithLambda is 64 lines (at most 60)'
  'src/layer/literals.cpp:19: Long is 61 lines (at most 60)'
  'apps/tool/widget.cpp:4: Widget::~Widget is 61 lines (at most 60)'
  'apps/tool/widget.h:79: Widget::Widget is 61 lines (at most 60)'
  'apps/tool/widget.h:152: Widget::operator== is 62 lines (at most 60)'
)

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

status=0
said=$(python3 "$check" "$tree" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "check-function-length ended with $status on functions over 60 lines, not 1"
found=$(grep -v '^check-function-length: ' <<<"$said" || true)
wanted=$(printf '%s\n' "${expected[@]}")
[ "$found" = "$wanted" ] || fail "check-function-length found
$found
instead of
$wanted"
grep -qxF "check-function-length: ${#expected[@]} function(s) longer than 60 lines" <<<"$said" ||
  fail "no summary of the functions over 60 lines"

# Without the long functions the tree passes.
rm "$tree/apps/tool/widget.cpp" "$tree/apps/tool/widget.h" "$tree/src/layer/lambdas.cpp" "$tree/src/layer/literals.cpp"
sed -i '/^template/,$d' "$tree/src/layer/bounds.cpp"
echo '}  // namespace sample' >>"$tree/src/layer/bounds.cpp"
status=0
said_clean=$(python3 "$check" "$tree" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "check-function-length failed a tree whose functions are at most 60 lines: $said_clean"
[ "$said_clean" = "check-function-length: no function is longer than 60 lines" ] ||
  fail "check-function-length said \"$said_clean\" on a tree that passes"

[ "$failures" -eq 0 ] || exit 1
echo "check-function-length names each of the ${#expected[@]} long functions and passes the rest"
