/*
 * Reads a table row from a line of text or from bytes. `TableRow` fixes the order, id first and
 * then whatever the derived class asks for in `ReadFields`, while the two readers know only how to
 * decode the next value. One `ReadFields` therefore serves both forms, and a value that cannot be
 * read leaves by exception.
 */
#include "data/table_row.h"

#include <cmath>
#include <vector>

#include "data/binary_reader_extension.h"
#include "data/data_table_extension.h"
#include "data/row_reader.h"
#include "engine/core/error.h"

namespace corvane {
namespace {

// Anything else, such as "1" or an empty column, is refused and not taken for false.
bool ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(Trim(text), "true")) return true;
  if (EqualsIgnoringCase(Trim(text), "false")) return false;
  Fail("'{}' is neither True nor False", Excerpt(text));
}

class TextRowReader final : public RowReader {
 public:
  // The columns are views into `line`, which must outlive the reader.
  explicit TextRowReader(std::string_view line)
      : columns_(Split(line, DataTableExtension::DataSplitSeparators)) {}

  // Not checked against the end: a line that is too short fails at the next value that is read.
  void Skip() { ++next_; }

 private:
  template <class T, class Parse>
  void Take(T& value, Parse parse) {
    // Columns count from 0 and include the skipped ones: the id is column 1, and the first field
    // is column 3, or 2 without a comment column.
    if (next_ >= columns_.size()) Fail("column {} is missing", next_);
    try {
      value = parse(Trim(columns_[next_], DataTableExtension::DataTrimSeparators));
    } catch (const Error& error) {
      Fail("column {}: {}", next_, error.what());
    }
    // Moved on only after success, so that the message above names the column that failed.
    ++next_;
  }

  void Read(int& value) override { Take(value, ParseInt); }
  void Read(uint8_t& value) override { Take(value, DataTableExtension::ParseByte); }
  void Read(bool& value) override { Take(value, ParseBool); }
  void Read(float& value) override { Take(value, ParseFloat); }
  void Read(std::string& value) override { Take(value, std::identity()); }
  void Read(Vec3& value) override { Take(value, DataTableExtension::ParseVector3); }

  std::vector<std::string_view> columns_;
  size_t next_ = 0;
};

class ByteRowReader final : public RowReader {
 public:
  explicit ByteRowReader(ByteSpan bytes) : rest_(bytes) {}

 private:
  // Bytes carry no column marks, so the fields must be read in exactly the order and with the
  // types they were written in.
  void Read(int& value) override { value = BinaryReaderExtension::Read7BitEncodedInt32(rest_); }
  void Read(uint8_t& value) override { value = BinaryReaderExtension::ReadByte(rest_); }
  void Read(bool& value) override { value = BinaryReaderExtension::ReadByte(rest_) != 0; }
  void Read(float& value) override { value = Finite(BinaryReaderExtension::ReadSingle(rest_)); }
  void Read(std::string& value) override { value = BinaryReaderExtension::ReadString(rest_); }
  void Read(Vec3& value) override {
    value = BinaryReaderExtension::ReadVector3(rest_);
    for (int i = 0; i < 3; ++i) Finite(value[i]);
  }

  /// As the text form, which refuses them when it parses the number.
  static float Finite(float value) {
    if (!std::isfinite(value)) Fail("{} is not a finite number", value);
    return value;
  }

  ByteSpan rest_;
};

}  // namespace

// The id and the fields are stored as they are read, so a row that throws stays partly filled.
bool TableRow::ParseDataRow(std::string_view text, const UserData& /*userData*/) {
  TextRowReader read(text);
  read.Skip();
  read(id_);
  if (HasCommentColumn()) read.Skip();
  ReadFields(read);
  return true;
}

// Nothing is skipped: neither the ignored column nor the comment exists in this form.
bool TableRow::ParseDataRow(ByteSpan bytes, const UserData& /*userData*/) {
  ByteRowReader read(bytes);
  read(id_);
  ReadFields(read);
  return true;
}

}  // namespace corvane
