/*
 * Loads number tables and dictionaries from files in the content folder and checks their contents
 * and events. A load is only requested at first; its outcome arrives in the next step, where
 * handlers note it in the trace. The table tests share a helper that writes, loads, steps and
 * returns that trace.
 */
#include <memory>
#include <string>
#include <tuple>

#include "framework/data_tables.h"
#include "framework/framework_test.h"
#include "framework/localizer.h"

namespace corvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// The text form holds the id itself; in the binary form the id is the row's byte count, and an
// empty row is refused.
struct NumberRow : DataRow {
  int id = 0;

  int Id() const override { return id; }
  bool ParseDataRow(std::string_view text, const UserData&) override {
    id = ParseInt(text);
    return true;
  }
  bool ParseDataRow(ByteSpan bytes, const UserData&) override {
    id = static_cast<int>(bytes.size());
    return id > 0;
  }
};

class DataTablesTest : public FrameworkTest {
 protected:
  DataTablesTest() {
    On<DataTableLoaded>([](const DataTableLoaded&) { Note("loaded"); });
    On<DataTableLoadFailed>(
        [](const DataTableLoadFailed& event) { Note("{}", event.errorMessage); });
  }

  std::string Load(const std::string& path, std::string_view content,
                   const std::string& name = {}) {
    files.Write(path, content);
    tables.Load<NumberRow>(path, {}, name);
    Step();
    return TakeTrace();
  }

  DataTables& tables = Get<DataTables>();
};

TEST_F(DataTablesTest, RowsKeepFileOrderInBothForms) {
  const auto id = [](int value) { return Field(&NumberRow::id, value); };
  // Six lines, three rows: the two # lines and the empty one between the carriage returns give
  // none, and the leading byte order mark is skipped.
  EXPECT_EQ(Load("Assets/a.txt", "\xEF\xBB\xBF# head\r\n9\r\r2\n# note\n5"), "loaded");
  // A length precedes each row, seven bits a byte from the low end: AC 02 is 44 + 2 * 128 = 300.
  EXPECT_EQ(Load("Assets/b.bytes", "\xAC\x02" + std::string(300, 'x') + "\x01x", "Other"),
            "loaded");
  const auto& table = tables.Get<NumberRow>();
  EXPECT_THAT(table.FindAll([](auto&) { return true; }), ElementsAre(id(9), id(2), id(5)));
  EXPECT_EQ(table.Find(2), &table.Rows()[1]);
  EXPECT_EQ(tables.FindRow<NumberRow>(300), nullptr);
  EXPECT_THAT(tables.Get<NumberRow>("Other").FindAll([](auto&) { return true; }),
              ElementsAre(id(300), id(1)));
}

TEST_F(DataTablesTest, OneBadRowFailsTheWholeTableAndIsNamed) {
  for (const auto& [path, content, fault] :
       {std::tuple{"Assets/t.txt", "1\r\n\r\n \r\n", "line 3"},
        {"Assets/t.txt", "1\n2\n1", "Id 1 is repeated"},
        {"Assets/t.bytes", "\x01x\x05xx", "row 2: it is truncated"},
        {"Assets/t.bytes", "\xFF\xFF\xFF\xFF\xFF\x01", "length"}}) {
    EXPECT_THAT(Load(path, content), AllOf(HasSubstr(path), HasSubstr(fault)));
    EXPECT_EQ(tables.Find<NumberRow>(), nullptr);
  }
}

TEST_F(FrameworkTest, ADictionaryIsParsedForTheLanguageThatChoseItAndReplacesTheOldOnlyWhole) {
  struct KeysParser : DictionaryParser {
    bool ParseData(StringStore& store, std::string_view text, const UserData&) override {
      for (const std::string_view key : Split(text, ',')) {
        if (!store.Add(key, LanguageName(store.GetLanguage()))) return false;
      }
      return true;
    }
  };
  On<DictionaryLoaded>([](const DictionaryLoaded&) { Note("loaded"); });
  On<DictionaryLoadFailed>(
      [](const DictionaryLoadFailed& event) { Note("{}", event.errorMessage); });
  files.Write("Assets/good.xml", "a,b");
  files.Write("Assets/repeats.xml", "a,c,c");
  Localizer& localizer = Get<Localizer>();
  localizer.parser = std::make_unique<KeysParser>();

  // Both loads are pending when the language changes, so each must keep the one it was requested
  // in.
  localizer.language = Language::PortugueseBrazil;
  localizer.LoadDictionary("Assets/good.xml");
  localizer.language = Language::Arabic;
  localizer.LoadDictionary("Assets/repeats.xml");
  Step();
  EXPECT_THAT(TakeTrace(), testing::MatchesRegex("loaded, .*repeats.xml.*"));
  EXPECT_EQ(localizer.GetString("a"), "PortugueseBrazil");
  // The c added before the repeat is dropped with the rest, and an unknown key returns itself.
  EXPECT_EQ(localizer.GetString("c"), "c");
}

}  // namespace
}  // namespace corvane
