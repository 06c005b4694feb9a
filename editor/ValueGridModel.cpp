/*
 * Keeps the grid's rows and turns them to and from the ';'-joined "Key=value" list text. AddRow
 * copies the compare-defaults, file and shared-list settings that are current when it runs, so
 * those must be set before the rows that use them. For a name-mapped shared-list row the row holds
 * the entry's name, and the entry's value takes its place only in the list text and in default
 * comparison. Defaults are shown and skipped only while CompareDefaults is on and every row
 * carries a default.
 */
#include "editor/ValueGridModel.h"

#include <algorithm>

#include "editor/EditorColors.h"
#include "plugin/Conversions.h"
#include "plugin/Vocabularies.h"

namespace lumora::editor {
namespace {

// The fallback passed to EditorTextToColor when a colour row's text is turned into the number the
// colour request carries.
constexpr Color kUnconvertibleColor = kBlack;

// Bytes from 0x80 up are letters of the host's code page and keep their order.
int FoldAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Folds only A to Z, so "apple" sorts before "Banana" ('a' < 'b'), and names equal but for case
// compare equal, which keeps the host's order under the stable sort.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return FoldAscii(static_cast<unsigned char>(x)) < FoldAscii(static_cast<unsigned char>(y));
  });
}

}  // namespace

// The panel's size is fixed at kWidth by kHeight.
ValueGridModel::ValueGridModel(SubroutineSource subroutines)
    : PanelModel(kWidth, kHeight), subroutines_(std::move(subroutines)) {}

void ValueGridModel::AddSharedEntry(std::string name, std::string value) {
  sharedList_.emplace_back(std::move(name), std::move(value));
}

void ValueGridModel::AddRow(std::string_view key, std::string_view caption, std::string_view defaultValue,
                            RowKind kind) {
  GridRow row;
  row.key = std::string(key);
  row.caption = std::string(caption.empty() ? key : caption);
  row.kind = kind;
  if (kind == RowKind::SharedList) {
    // With name mapping each row offers only the entries added since the previous shared-list row:
    // entries A and B, a row, entry C, a row gives the second row only C. Without mapping every
    // row offers all entries so far. The counter advances in both cases.
    const std::size_t first = sharedMapsNames_ ? sharedOffered_ : 0;
    for (std::size_t i = first; i < sharedList_.size(); ++i) row.sharedPickList.push_back(sharedList_[i].first);
    sharedOffered_ = sharedList_.size();
  }
  if (kind == RowKind::File) row.file = fileSettings_;
  if (compareDefaults_) {
    row.defaultValue = std::string(defaultValue);
    // An empty default leaves the value empty, which DisplayValue then shows as the default.
    if (!defaultValue.empty()) row.value = DisplayedText(kind, defaultValue);
  }
  rows_.push_back(std::move(row));
}

std::string ValueGridModel::DisplayedText(RowKind kind, std::string_view value) const {
  if (kind == RowKind::SharedList && sharedMapsNames_) {
    const auto entry =
        std::find_if(sharedList_.begin(), sharedList_.end(), [&](const auto& e) { return e.second == value; });
    if (entry != sharedList_.end()) return entry->first;
  }
  return std::string(value);
}

std::string ValueGridModel::ValueBehindName(std::string_view name) const {
  // Names are matched without regard to case, and the first match wins.
  const auto entry = std::find_if(sharedList_.begin(), sharedList_.end(),
                                  [&](const auto& e) { return EqualsIgnoringCase(e.first, name); });
  // A name the list does not hold (typed by hand) stands for itself.
  return entry != sharedList_.end() ? entry->second : std::string(name);
}

std::string ValueGridModel::StoredValue(const GridRow& row) const {
  if (row.kind == RowKind::SharedList && sharedMapsNames_) return ValueBehindName(row.value);
  return row.value;
}

bool ValueGridModel::EqualsDefault(const GridRow& row, std::string_view value) const {
  // A row without a default never matches, so it is always written and never drawn gray.
  if (!row.defaultValue) return false;
  if (row.kind == RowKind::String) return value == *row.defaultValue;
  return EqualsIgnoringCase(value, *row.defaultValue);
}

std::string ValueGridModel::Values() const {
  std::string list;
  for (const GridRow& row : rows_) {
    if (row.kind == RowKind::Separator) continue;
    const std::string value = StoredValue(row);
    if (value.empty()) continue;
    // A cleared value was already skipped above, so it too reads back as the default. For example,
    // rows Width (default "10", value "10") and Name (value "x") give "Name=x".
    if (compareDefaults_ && EqualsDefault(row, value)) continue;
    if (!list.empty()) list += ';';
    list += row.key + "=" + value;
  }
  return list;
}

void ValueGridModel::SetValues(std::string_view list) {
  const std::vector<std::string> pieces = SplitList(list, ';');
  // Pieces past the row count are never read: with two rows, "A=1;B=2;C=3" reads only the first
  // two pieces.
  const std::size_t count = std::min(pieces.size(), rows_.size());
  for (std::size_t i = 0; i < count; ++i) {
    const KeyValue pair = SplitKeyValue(pieces[i]);
    // An empty value cannot clear a row; the row keeps what it held.
    if (pair.key.empty() || pair.value.empty()) continue;
    const auto row =
        std::find_if(rows_.begin(), rows_.end(), [&](const GridRow& r) { return EqualsIgnoringCase(r.key, pair.key); });
    if (row == rows_.end()) continue;
    row->value = DisplayedText(row->kind, pair.value);
  }
}

bool ValueGridModel::DefaultsApply() const {
  // One row without a default, such as one added by AddEmptyRow or one added while CompareDefaults
  // was off, turns off default display for the whole grid.
  return compareDefaults_ &&
         std::all_of(rows_.begin(), rows_.end(), [](const GridRow& row) { return row.defaultValue.has_value(); });
}

std::string ValueGridModel::DisplayValue(int row) const {
  const GridRow& r = Row(row);
  if (DefaultsApply() && r.value.empty()) return DisplayedText(r.kind, *r.defaultValue);
  return r.value;
}

bool ValueGridModel::ShowsDefault(int row) const {
  if (!DefaultsApply()) return false;
  const GridRow& r = Row(row);
  const std::string shown = DisplayValue(row);
  // A mapped shared-list row shows a name, so the name is turned back into its value before it is
  // compared with the stored default.
  return EqualsDefault(r, r.kind == RowKind::SharedList && sharedMapsNames_ ? ValueBehindName(shown) : shown);
}

bool ValueGridModel::HasPickList(int row) const {
  const RowKind kind = Row(row).kind;
  return kind == RowKind::Boolean || kind == RowKind::Subroutine || kind == RowKind::SharedList;
}

std::vector<std::string> ValueGridModel::PickList(int row) const {
  const GridRow& r = Row(row);
  switch (r.kind) {
    case RowKind::Boolean:
      return {std::string(BooleanText(true)), std::string(BooleanText(false))};
    case RowKind::Subroutine:
      // The host's list is asked for once and cached. A missing source caches an empty list, so
      // later changes in the host are not seen.
      if (!sortedSubroutines_) {
        sortedSubroutines_ = subroutines_ ? subroutines_() : std::vector<std::string>();
        std::stable_sort(sortedSubroutines_->begin(), sortedSubroutines_->end(), LessIgnoringCase);
      }
      return *sortedSubroutines_;
    case RowKind::SharedList:
      return r.sharedPickList;
    default:
      return {};
  }
}

bool ValueGridModel::HasEllipsis(int row) const {
  const RowKind kind = Row(row).kind;
  return kind == RowKind::Text || kind == RowKind::Color || kind == RowKind::String || kind == RowKind::File;
}

std::optional<HostRequest> ValueGridModel::EllipsisRequest(int row) const {
  const GridRow& r = Row(row);
  switch (r.kind) {
    case RowKind::Text:
    case RowKind::String:
      return HostRequest{kRequestVariable, r.value};
    case RowKind::Color:
      // The row's colour text is sent as a decimal number.
      return HostRequest{kRequestColor, std::to_string(EditorTextToColor(r.value, kUnconvertibleColor))};
    case RowKind::File:
      // The fields are joined in this fixed order: title, value, extra line, mask, then "1".
      return HostRequest{kRequestHostFile,
                         JoinWithCarriageReturns({r.file.title, r.value, r.file.extra, r.file.mask, "1"})};
    default:
      return std::nullopt;
  }
}

bool ValueGridModel::ApplyEllipsisReply(int row, std::string_view reply) {
  if (!HasEllipsis(row)) return false;
  GridRow& r = rows_.at(static_cast<std::size_t>(row));
  if (r.kind == RowKind::Color) {
    const auto color = ParseColorReply(reply);
    if (!color) return false;
    r.value = ColorText(*color);
    return true;
  }
  // Text, string and file replies are stored trimmed.
  r.value = Trim(reply);
  return true;
}

void ValueGridModel::FitKeyColumn(const TextMeasure& measure) {
  // Only widens, so a wider width set by the layout is kept.
  for (const GridRow& row : rows_)
    keyColumnWidth_ = std::max(keyColumnWidth_, measure(row.caption) + kKeyCaptionMargin);
}

Bounds ValueGridModel::GridBounds() const {
  // vemEx leaves 30 more pixels below the grid, the band where the Add and Delete buttons sit at
  // Height() - 29.
  const int bottomSpace = mode_ == TDorValueEditorMode::vemEx ? 63 : 33;
  return {kGridLeft, kGridTop, Width() - 10, Height() - bottomSpace};
}

int ValueGridModel::AddEmptyRow() {
  // The new row is Plain with no key and no default.
  rows_.emplace_back();
  return RowCount() - 1;
}

int ValueGridModel::DeleteRow(int row) {
  // An index out of range removes nothing and answers 0, or -1 when there are no rows.
  if (row < 0 || row >= RowCount()) return rows_.empty() ? -1 : 0;
  rows_.erase(rows_.begin() + row);
  if (rows_.empty()) return -1;
  // With three rows, deleting row 0 answers 0 and deleting row 2 answers 1.
  return std::min(std::max(row - 1, 0), RowCount() - 1);
}

}  // namespace lumora::editor
