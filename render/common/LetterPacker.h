#pragma once
// Places rectangles in a fixed area with a binary tree: a free node takes a
// rectangle that fits, exactly or by splitting off a column (when less
// height than width is left over) or a row, whose first part takes it.
#include <vector>

#include "render/common/IRenderer2d.h"

namespace corvane {

class LetterPacker {
 public:
  LetterPacker(int width, int height);

  // The top-left corner for a width x height rectangle; false when no free
  // place is left for it.
  bool Insert(int width, int height, Point* place);

 private:
  struct Node {
    int x = 0, y = 0, width = 0, height = 0;
    bool used = false;
    int first = -1, second = -1;  // children, by index; -1 for a leaf
  };

  // The node taking the rectangle below `node`, or -1.
  int InsertBelow(int node, int width, int height);

  std::vector<Node> nodes_;
};

}  // namespace corvane
