#pragma once
// Tables of the export model rebuilt in key order, for the walks that follow.
#include <iterator>

namespace kvq::abaqus {

// The table rebuilt entry by entry in key order: the same content, its entries made one after the
// other in the order a walk visits them (entries made in the order of a conversion lie scattered).
template <class Table>
void InKeyOrder(Table& table) {
  Table ordered(std::make_move_iterator(table.begin()), std::make_move_iterator(table.end()));
  table.swap(ordered);
}

}  // namespace kvq::abaqus
