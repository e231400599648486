/*
 * Packs rectangles into a fixed area using a binary tree of rectangles kept in one vector and
 * linked by index. Each insert searches depth first, first child before second. It cuts the first
 * free leaf that is big enough into an exact-width or exact-height part and the rest, until a leaf
 * matches exactly.
 */
#include "render/common/LetterPacker.h"

namespace corvane {

LetterPacker::LetterPacker(int width, int height) {
  Node root;
  root.width = width;
  root.height = height;
  nodes_.push_back(root);
}

bool LetterPacker::Insert(int width, int height, Point* place) {
  if (width < 1 || height < 1) return false;
  const int node = InsertBelow(0, width, height);
  if (node < 0) return false;
  place->x = nodes_[node].x;
  place->y = nodes_[node].y;
  return true;
}

int LetterPacker::InsertBelow(int node, int width, int height) {
  if (nodes_[node].first >= 0) {
    const int taken = InsertBelow(nodes_[node].first, width, height);
    return taken >= 0 ? taken : InsertBelow(nodes_[node].second, width, height);
  }
  // Copied rather than referenced, because the push_backs below can reallocate nodes_.
  const Node leaf = nodes_[node];
  if (leaf.used || width > leaf.width || height > leaf.height) return -1;
  if (width == leaf.width && height == leaf.height) {
    nodes_[node].used = true;
    return node;
  }
  Node first = leaf, second = leaf;
  // Cuts along the side with more slack: a 3 x 4 letter in 256 x 256 leaves 252 rows against 253
  // columns, so it takes a column.
  if (leaf.height - height < leaf.width - width) {  // a column of the letter's width, the rest to the right
    first.width = width;
    second.x += width;
    second.width -= width;
  } else {  // a row of the letter's height, the rest below
    first.height = height;
    second.y += height;
    second.height -= height;
  }
  nodes_[node].first = static_cast<int>(nodes_.size());
  nodes_.push_back(first);
  nodes_[node].second = static_cast<int>(nodes_.size());
  nodes_.push_back(second);
  return InsertBelow(nodes_[node].first, width, height);
}

}  // namespace corvane
