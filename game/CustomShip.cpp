#include "game/CustomShip.h"

namespace stackraid {

namespace {

bool InGrid(const ShipCell& cell) {
  return cell.column >= 0 && cell.column < ShipGridWidth && cell.row >= 0 && cell.row < ShipGridHeight;
}

bool PaintableKind(BlockKind kind) { return kind == BlockKind::Normal || kind == BlockKind::Cannon1; }

}  // namespace

CustomShip ReadCustomShip(corvane::ByteStream& stream) {
  CustomShip ship;
  // A file cut short or a count out of range must not produce cells the
  // file does not hold: reading stops at the end of the file, and at the
  // grid's size.
  const int count = stream.ReadInt();
  const int records = count >= 0 && count <= ShipGridCells ? count : ShipGridCells;
  stream.ReadInt();  // width
  stream.ReadInt();  // height
  for (int record = 0; record < records; ++record) {
    ShipCell cell;
    cell.kind = static_cast<BlockKind>(stream.ReadInt());
    cell.colour = static_cast<uint32_t>(stream.ReadInt());
    cell.column = stream.ReadInt();
    cell.row = stream.ReadInt();
    if (stream.IsEOF()) break;
    if (InGrid(cell) && PaintableKind(cell.kind)) ship.cells.push_back(cell);
  }
  return ship;
}

bool WriteCustomShip(corvane::ByteStream& stream, const CustomShip& ship) {
  constexpr uint32_t IntBytes = 4;
  bool whole = stream.WriteInt(static_cast<int32_t>(ship.cells.size())) == IntBytes;
  whole = whole && stream.WriteInt(ShipGridWidth) == IntBytes;
  whole = whole && stream.WriteInt(ShipGridHeight) == IntBytes;
  for (const ShipCell& cell : ship.cells) {
    whole = whole && stream.WriteInt(static_cast<int32_t>(cell.kind)) == IntBytes;
    whole = whole && stream.WriteInt(static_cast<int32_t>(cell.colour)) == IntBytes;
    whole = whole && stream.WriteInt(cell.column) == IntBytes;
    whole = whole && stream.WriteInt(cell.row) == IntBytes;
  }
  return whole;
}

}  // namespace stackraid
