// The data of the labelled key/value grid (TDorValueEditor): one row per key, with
// a caption, a kind that decides how the value is edited, and, when the grid
// compares defaults, the row's default. The grid reads and writes its values as one
// list text "Key=value;Key=value", the form of the property, event, meta-data and
// string lists of the actions.
//
// With CompareDefaults on, the list text holds only the rows that differ from
// their defaults, a cleared value shows (and counts) as its default, and values
// equal to their default are drawn gray. Default comparison ignores letter case,
// except for string rows (kind 8), whose letter case is the point of the row.
//
// Each row keeps its own kind, default and file settings, so deleting a row takes
// them with it.
//
// Main thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/HostRequest.h"
#include "editor/PanelModel.h"

namespace lumora::editor {

enum class RowKind {
  Plain = 0,       // a row the grid inserted itself (vemEx): no button, no list
  Text = 1,        // free text; the ellipsis button inserts a host variable
  Boolean = 2,     // pick list "True", "False"
  Subroutine = 3,  // pick list of the host's subroutines, sorted
  Color = 4,       // the ellipsis button opens the host's colour dialog
  SharedList = 6,  // pick list from the grid's shared list
  Separator = 7,   // cannot be selected, never written
  String = 8,      // like Text, compared with its default in exact letter case
  File = 9,        // the ellipsis button opens the host's file request
};

enum class TDorValueEditorMode { vemSimple, vemEx };

// What a file row (kind 9) hands to the host's file request besides its value.
struct GridFileSettings {
  std::string title;
  std::string extra;  // the line between the value and the mask
  std::string mask;
};

struct GridRow {
  std::string key;
  std::string caption;  // shown in the key column
  RowKind kind = RowKind::Plain;
  std::string value;                        // as shown; for a name-mapped shared-list row, the name
  std::optional<std::string> defaultValue;  // recorded while CompareDefaults is on
  std::vector<std::string> sharedPickList;  // kind 6
  GridFileSettings file;                    // kind 9
};

class ValueGridModel : public PanelModel {
 public:
  static constexpr int kWidth = 350;
  static constexpr int kHeight = 142;
  static constexpr int kGridLeft = 8;
  static constexpr int kGridTop = 29;
  static constexpr int kDefaultRowHeight = 20;
  static constexpr int kKeyCaptionMargin = 5;  // key column width beyond the widest caption

  explicit ValueGridModel(SubroutineSource subroutines = {});

  bool CompareDefaults() const { return compareDefaults_; }
  void SetCompareDefaults(bool on) { compareDefaults_ = on; }

  // The settings the next file rows copy.
  void SetFileSettings(GridFileSettings settings) { fileSettings_ = std::move(settings); }

  // The shared list of kind 6 rows. When it maps names, each entry is a displayed
  // name standing for a value, and each kind 6 row offers the entries added since
  // the previous kind 6 row; otherwise every entry is offered as it is.
  void SetSharedListMapsNames(bool mapsNames) { sharedMapsNames_ = mapsNames; }
  void AddSharedEntry(std::string name, std::string value = {});

  // Appends a row; an empty caption shows the key. With CompareDefaults on,
  // `defaultValue` becomes the row's default and its initial value.
  void AddRow(std::string_view key, std::string_view caption, std::string_view defaultValue, RowKind kind);

  int RowCount() const { return static_cast<int>(rows_.size()); }
  const GridRow& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
  void SetValue(int row, std::string value) { rows_.at(static_cast<std::size_t>(row)).value = std::move(value); }

  // The list text: "Key=value" of every row with a value, joined by ";", without
  // separators and, with CompareDefaults on, without values equal to their default.
  std::string Values() const;
  // Sets rows from a list text. Only the first RowCount() pieces are read; a piece
  // sets the row its key names (any letter case) when key and value are not empty;
  // other rows keep their values.
  void SetValues(std::string_view list);

  // What the value cell shows: a cleared value shows its default.
  std::string DisplayValue(int row) const;
  // The value cell shows its default (drawn gray).
  bool ShowsDefault(int row) const;
  bool CanSelect(int row) const { return Row(row).kind != RowKind::Separator; }

  bool HasPickList(int row) const;
  std::vector<std::string> PickList(int row) const;

  bool HasEllipsis(int row) const;
  // The host request of the row's ellipsis button; nothing for rows without one.
  std::optional<HostRequest> EllipsisRequest(int row) const;
  // The host's reply to EllipsisRequest(row). A colour row takes the colour's text
  // (its name when it has one); a reply that is no decimal colour changes nothing
  // and answers false.
  bool ApplyEllipsisReply(int row, std::string_view reply);

  // The key column: at least as wide as the layout says and as every caption + 5.
  int KeyColumnWidth() const { return keyColumnWidth_; }
  void SetKeyColumnWidth(int width) { keyColumnWidth_ = width; }
  void FitKeyColumn(const TextMeasure& measure);
  int DropDownRows() const { return dropDownRows_; }
  void SetDropDownRows(int rows) { dropDownRows_ = rows; }

  // vemEx shows the Add and Delete buttons below a shorter grid.
  TDorValueEditorMode Mode() const { return mode_; }
  void SetMode(TDorValueEditorMode mode) { mode_ = mode; }
  bool UpDownBtns() const { return upDownBtns_; }
  void SetUpDownBtns(bool shown) { upDownBtns_ = shown; }
  Bounds GridBounds() const;
  Bounds AddButtonBounds() const { return {12, Height() - 29, 70, 24}; }
  Bounds DeleteButtonBounds() const { return {85, Height() - 29, 70, 24}; }
  Bounds UpButtonBounds() const { return {Width() - 55, Height() - 29, 24, 24}; }
  Bounds DownButtonBounds() const { return {Width() - 26, Height() - 29, 24, 24}; }

  // vemEx: appends an empty row and answers its index.
  int AddEmptyRow();
  // vemEx: removes `row` and answers the row to select then: the one above it, the
  // first row at least, -1 when none is left.
  int DeleteRow(int row);

 private:
  bool DefaultsApply() const;
  // What a cell shows for `value`: for a name-mapped shared-list row the entry's
  // name when the list holds the value.
  std::string DisplayedText(RowKind kind, std::string_view value) const;
  std::string ValueBehindName(std::string_view name) const;
  std::string StoredValue(const GridRow& row) const;
  bool EqualsDefault(const GridRow& row, std::string_view value) const;

  SubroutineSource subroutines_;
  mutable std::optional<std::vector<std::string>> sortedSubroutines_;  // asked once
  std::vector<GridRow> rows_;
  bool compareDefaults_ = false;
  GridFileSettings fileSettings_;
  std::vector<std::pair<std::string, std::string>> sharedList_;
  std::size_t sharedOffered_ = 0;  // entries already offered to a name-mapped row
  bool sharedMapsNames_ = false;
  int keyColumnWidth_ = 64;
  int dropDownRows_ = 8;
  TDorValueEditorMode mode_ = TDorValueEditorMode::vemSimple;
  bool upDownBtns_ = false;
};

}  // namespace lumora::editor
