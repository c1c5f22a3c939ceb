/*
 * Checks data tables from the single row up to what is built on them. Rows are parsed from
 * tab-separated text or from bytes, whole tables are loaded by name, and default outfits, preload
 * lists and asset paths are derived from the rows. Dictionaries are covered here too: their XML is
 * read strictly, and a bad file must leave the strings already loaded untouched. Table and
 * dictionary loads finish only after a step, so results are read after Step().
 */
#include "data/tables.h"

#include "data/area.h"
#include "data/base_human.h"
#include "data/binary_reader_extension.h"
#include "data/data_table_extension.h"
#include "data/data_test.h"
#include "data/outfit.h"
#include "data/preload_res.h"
#include "framework/localizer.h"

namespace corvane {
namespace {

using namespace Constant;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// "|" stands for a tab.
template <class Row>
Row Parse(std::string_view line) {
  // The replaced text is a temporary that lives until the end of the call statement, so the view
  // is good only while the row is being parsed.
  Row row;
  row.ParseDataRow(std::string_view(ReplaceAll(line, "|", "\t")), {});
  return row;
}

TEST(RowTest, ReadsTheTextForm) {
  // Column 0 and the note after the id are not read, and a surplus last column is ignored.
  // Booleans are accepted in any of the cases used here. Quotes are trimmed from both ends of a
  // field, but one inside it stays, so ""make"up" becomes make"up.
  const auto dec = Parse<DRCharacterDec>(
      R"(|20116201|note|TRUE|11|2|false|310016|""make"up"|2||blush|"310003,310004"|False|2|extra)");
  EXPECT_EQ(std::tuple(dec.Id(), dec.IsShow, dec.Default, dec.Gender, dec.Cancelable),
            std::tuple(20116201, true, 11, UserGender::Famale, false));
  EXPECT_EQ(std::tuple(dec.NodeType, dec.SubNodeType, dec.UpdateType),
            std::tuple(NodeType::Makeup, SubNodeType::Blush, 2));
  EXPECT_EQ(std::tuple(dec.NodeName, dec.SubNodeName, dec.AssetName, dec.ConflictNode),
            std::tuple("make\"up", "", "blush", "310003,310004"));

  // Only three numbers are needed for a position; the fourth is ignored.
  EXPECT_EQ(Parse<DRCharacter>("|1||0|a|0.5,2,-3,4").Position, Vec3(0.5, 2, -3));
  const auto conflict = Parse<DRDecorationConflict>("x|7|3|1");
  EXPECT_EQ(std::tuple(conflict.Id(), conflict.ConfilctType, conflict.ConfilctUse),
            std::tuple(7, 3, 1));
}

TEST(RowTest, NamesTheColumnOfAFault) {
  // Columns are counted from 0 with the empty text before the first tab as column 0. "|1|"
  // therefore holds columns 0 to 2 and fails at 3, as do an empty field and the fraction 2.5 in
  // that integer column.
  const std::pair<const char*, const char*> cases[] = {{" ", "column 1"},
                                                       {"|1|", "column 3"},
                                                       {"|1|||a|0,0,0", "column 3"},
                                                       {"|1||2.5|a|0,0,0", "column 3"},
                                                       {"|1||0|a|1,2", "column 5"}};
  for (const auto& [line, column] : cases) {
    EXPECT_THAT([line = line] { Parse<DRCharacter>(line); },
                ThrowsMessage<Error>(HasSubstr(column)));
  }
  EXPECT_THROW(Parse<DRDecColor>("|1||FFFFFF|yes|1|0|0"), Error);
  // Each colour channel must fit a byte, so 256 is refused, not wrapped to 0.
  EXPECT_THROW(DataTableExtension::ParseColor32("0,0,0,256"), Error);
}

TEST(RowTest, ReadsTheByteForm) {
  // The id is a 7-bit encoded int, low group first: 0xAC gives 44 and a continuation bit, 0x02
  // adds 2 * 128, together 300. Then come a length of 2 with "hi", five bytes with all 32 bits set
  // for -1, and the little-endian float 0x3F000000, which is 0.5.
  const Bytes bytes{0xAC, 0x02, 2, 'h', 'i', 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0, 0, 0, 0x3F};
  DRUISound row;
  row.ParseDataRow(bytes, {});
  EXPECT_EQ(std::tuple(row.Id(), row.AssetName, row.Priority, row.Volume),
            std::tuple(300, "hi", -1, 0.5f));
  // Cutting the row at every possible length must raise an error, whichever field the cut falls
  // in.
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(row.ParseDataRow(ByteSpan(bytes).first(length), {}), Error);
  }
  // Every byte 0x80 says that another follows, but a 32-bit value needs at most five, so the sixth
  // is never a valid continuation.
  EXPECT_THAT([&] { row.ParseDataRow(Bytes(6, 0x80), {}); },
              ThrowsMessage<Error>("7 bit encoded int is invalid."));
  // Volume is infinite, then not a number, as the text form never lets them be.
  for (const uint8_t high : {0x80, 0xC0}) {
    // The last four bytes form 0x7F800000, which is infinity, or 0x7FC00000, which is not a
    // number.
    const Bytes infinite{0xAC, 0x02, 0, 0, 0, 0, high, 0x7F};
    EXPECT_THAT([&] { row.ParseDataRow(infinite, {}); },
                ThrowsMessage<Error>(testing::ContainsRegex("(inf|nan) is not a finite number")));
  }

  // The explicit length 16 is needed because the literal contains zero bytes, at the first of
  // which a plain conversion would end.
  ByteSpan singles = AsBytes(std::string_view("\0\0\0\x3f\0\0\0\0\0\0\0\0\0\0\x80\x3f", 16));
  EXPECT_EQ(BinaryReaderExtension::ReadQuaternion(singles),
            DataTableExtension::ParseQuaternion("0.5,0,0,1"));
}

TEST_F(DataTest, LoadsATableByItsName) {
  // The heading line starting with # and the blank line are skipped, and Windows line ends must
  // not become part of the last column.
  files.Write("Assets/t.txt", "#\tId\r\n\r\n\t1\t\tSA\tME\r\n");
  DataTables& tables = GameEntry::DataTable();
  const auto load = [&](const char* name) {
    return DataTableExtension::LoadDataTable(tables, name, "Assets/t.txt", {});
  };
  // A name is a row type, optionally followed by one underscore and a table name. An empty name,
  // an unknown type and a second underscore are refused at once, before any loading.
  for (const char* bad : {"", "Nothing", "County_a_b"}) EXPECT_FALSE(load(bad)) << bad;
  EXPECT_TRUE(load("County_Gulf"));
  Step();
  EXPECT_EQ(tables.Get<DRCounty>("Gulf").Find(1)->Area, "ME");
  // The rows went into the table named Gulf, so a lookup without a name does not find them.
  EXPECT_FALSE(FindRow<DRCounty>(1));
}

class DefaultsTest : public DataTest {
 protected:
  DefaultsTest() {
    // Each tuple is id, default mask, gender and node. The mask is a set of bits: 11 is 1 + 2 + 8,
    // so such a row matches both the rows marked 1 and those marked 2, while 4 shares no bit with
    // it.
    const std::tuple<int, int, int, NodeType> rows[] = {
        {10101001, 11, 1, NodeType::BODY}, {10101002, 11, 1, NodeType::BODY},
        {1, 2, 1, NodeType::TOP},          {2, 1, 1, NodeType::TOP},
        {3, 11, 1, NodeType::BOTTOM},      {4, 4, 1, NodeType::HATS},
        {5, 1, 2, NodeType::TOP},          {6, 1, 3, NodeType::BACKGROUND}};
    std::string text;
    for (const auto& [id, mask, gender, node] : rows) {
      text += fmt::format("\t{0}\t\tTrue\t{1}\t{2}\tFalse\t{3}\t\t0\t\titem{0}\t\tFalse\t0\n", id,
                          mask, gender, static_cast<int>(node));
    }
    GameEntry::DataTable().AddFromText<DRCharacterDec>(text);
    GameEntry::DataTable().AddFromText<DRCounty>("\t1\t\tEG\tAF\n\t2\t\tSA\tUS\n\t3\t\tSA\tME\n");
  }
};

TEST_F(DefaultsTest, FollowAreaGenderAndBodyModel) {
  using namespace BaseHuman;
  // The country is matched without regard to case, and one matching row is enough: SA is listed
  // under US first and under ME second.
  EXPECT_TRUE(MetaCommon::isCounrtyInME("sa"));
  EXPECT_FALSE(MetaCommon::isCounrtyInME("EG"));
  EXPECT_THAT(MaleBaseList(false, false), ElementsAre(10101001, 2, 3));
  // Rows 2 and 3 are in both male lists. Row 1, with mask 2, joins only when the flags are set,
  // and the body changes from 10101001 to 10101002. Row 4, with mask 4, joins neither.
  EXPECT_THAT(MaleBaseList(true, true), ElementsAre(2, 3, 10101002, 1));
  EXPECT_THAT(FemaleBaseList(false, true), ElementsAre(5));
  // No row has the id 20101002, so a body's id is not looked up in the table. An unknown gender
  // gets the male body.
  EXPECT_EQ(GetBaseDecration(NodeType::BODY, UserGender::Famale, false, true), 20101002);
  EXPECT_EQ(GetBaseDecration(NodeType::BODY, UserGender::Unkonw, false, false), 10101001);
  EXPECT_EQ(GetBaseDecration(NodeType::TOP, UserGender::Male, true, false), 1);
  EXPECT_EQ(GetBaseDecration(NodeType::HATS, UserGender::Male, true, false), 0);
}

TEST_F(DefaultsTest, AreAppendedToAnOutfit) {
  UserWearingData outfit;
  outfit.addDefaultDecs(UserGender::Common, false, "");
  ASSERT_EQ(outfit.decList.size(), 3u);
  // The entry takes the gender passed in, Common, and not the 1 of its row.
  const PinchSelectData& top = *outfit.decList[1];
  EXPECT_EQ(std::tuple(top.decID, top.NodeType, top.gender, top.decColor, outfit.bgImageID),
            std::tuple(2, NodeType::TOP, UserGender::Common, "", 6));
  // The list is added to, 3 + 1 = 4, but the background is replaced: no background row has gender
  // 2, so 6 becomes 0.
  outfit.addDefaultDecs(UserGender::Famale, false, "SA");
  EXPECT_EQ(outfit.decList.size(), 4u);
  EXPECT_EQ(outfit.bgImageID, 0);
}

TEST_F(DefaultsTest, PreloadListsNameWhatLiesOnDisk) {
  // Empty files are enough, since only their presence counts. Of the eight rows, those without a
  // matching .dat file are left out, and a found one is listed under its Assets path, not its path
  // on disk.
  data.Write("Resources/Game/Package/Entities/Character/Female/item5.dat", "");
  data.Write("Resources/Game/Package/Textures/Shop/Background/item6.dat", "");
  const auto paths = [](const std::vector<ResStruct>& list) {
    std::vector<std::string> found;
    for (const ResStruct& record : list) found.push_back(record.AssetPath());
    return found;
  };
  EXPECT_THAT(paths(PreLoadRes::GetCharacterDecRes()),
              ElementsAre("Assets/Game/Package/Entities/Character/Female/item5.object.json"));
  EXPECT_THAT(paths(PreLoadRes::GetTextureRes()),
              ElementsAre("Assets/Game/Package/Textures/Shop/Background/item6.png"));
}

TEST_F(DataTest, BuildsAssetPaths) {
  using namespace AssetUtility;
  // Set before the cases are built, because GetDictionaryAsset takes its file name from the
  // current language when called.
  GameEntry::Localization().language = Language::PortugueseBrazil;
  // The number picks the root folder: 0 is Package, 1 is UpdateOnLoad and 3 is UpdateOnUse. An
  // absent subfolder adds nothing, but an empty one still adds its slash, hence the double slash
  // in the second path.
  const std::pair<std::string, const char*> cases[] = {
      {GetTextureAsset("bg", std::nullopt, 3), "UpdateOnUse/Textures/bg.png"},
      {GetTextureAsset("bg", "", 1), "UpdateOnLoad/Textures//bg.png"},
      {getUIFromAsset("A", SubDir::Editor, 0), "Package/UI/UIForms/Editor/A.object.json"},
      {GetCharacterMat("female_eye", {}, 0), "Package/Materials/Character/Female/female_eye.mat"},
      {GetCharacterTexture("MALE_1", "s", 0), "Package/Textures/Character/MALE/s/MALE_1.mat"},
      {GetDataTableAsset("T", true), "UpdateOnLoad/DataTables/T.bytes"},
      {GetDictionaryAsset(true), "UpdateOnLoad/Localization/PortugueseBrazil.byte"}};
  for (const auto& [path, expected] : cases)
    EXPECT_EQ(path, "Assets/Game/" + std::string(expected));
}

TEST_F(DataTest, ADictionaryKeepsTheLanguageThatChoseItsFile) {
  files.Write("Assets/d.xml", R"(<Dictionaries><!-- note -->
      <Dictionary Language="English"><String Key="a" Value="1 &amp; 2"/><Other/></Dictionary>
      <Dictionary Language="english"><String Key="c" Value="no"/></Dictionary>
      <Dictionary Language="Arabic"><String Key="a" Value="no"/></Dictionary>
      <Dictionary Language="English"><String Key="b" Value=""/></Dictionary></Dictionaries>)");
  GameEntry::Localization().LoadDictionary("Assets/d.xml");
  // Changing the language between the request and its completion must not change which sections
  // are read. Both sections spelled "English" are merged; "english" does not match, so "c" has no
  // text and its key is returned.
  GameEntry::Localization().language = Language::Arabic;
  Step();
  EXPECT_EQ(GameEntry::Localized("a") + GameEntry::Localized("b") + GameEntry::Localized("c"),
            "1 & 2c");
}

/// A dictionary whose only strings are English.
std::string English(std::string_view strings) {
  return fmt::format("<Dictionaries><Dictionary Language='English'>{}</Dictionary></Dictionaries>",
                     strings);
}

TEST_F(DataTest, ADictionaryMayUseEveryReferenceAndConstructOfWellFormedXml) {
  // A byte order mark, declaration, doctype and trailing comment are all allowed around the root.
  // The content of a String element is checked but not used, and &nbsp; inside CDATA is plain
  // text. The tab in the second value is read as a space, as XML attribute rules demand.
  files.Write("Assets/d.xml",
              "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE Dictionaries>\n" +
                  English("<String Key='a' Value='&lt;&gt;&amp;&apos;&quot; &#65;&#x42;&#x1F600;'/>"
                          "<String Key='b' Value='\t\"ü\"'><![CDATA[&nbsp; ]]>&amp;</String>") +
                  "\n<!-- end -->\n");
  GameEntry::Localization().LoadDictionary("Assets/d.xml");
  Step();
  EXPECT_EQ(GameEntry::Localized("a"), "<>&'\" AB\U0001F600");
  EXPECT_EQ(GameEntry::Localized("b"), " \"ü\"");
}

TEST_F(DataTest, RefusesAMalformedDictionaryNamingTheFileAndTheFaultAndKeepsTheOldOne) {
  std::vector<std::string> failures;
  const auto subscription = GameEntry::Event().Subscribe<DictionaryLoadFailed>(
      [&](const DictionaryLoadFailed& event) { failures.push_back(event.errorMessage); });
  // A good file is loaded first so that each failure below can show that its text for "a"
  // survives.
  files.Write("Assets/good.xml", English("<String Key='a' Value='kept'/>"));
  GameEntry::Localization().LoadDictionary("Assets/good.xml");
  Step();

  // Byte offsets count from 0. The opening tags made by English() take 45 bytes and the String tag
  // 25, so its text starts at byte 70; in the "caf" case the value starts at 68 and the bad byte
  // is 71.
  const std::pair<std::string, const char*> cases[] = {
      {"<Dictionaries>", "at byte"},
      {"<Other/>", "root"},
      {"<Dictionaries><Dictionary/></Dictionaries>", "no Language"},
      {English("<String Key='a'/>"), "no Value"},
      {English("<String Key='' Value=''/>"), "empty"},
      {English("<String Key='a' Value=''/><String Key='a' Value=''/>"), "'a'"},
      {English("") + "<Dictionaries/>", "second root element"},
      {"<!-- x -->x" + English(""), "outside the root element"},
      {English("<String Key='a' Value='1' Value='2'/>"), "attribute Value of the String"},
      {English("<String Key='a' Value='&nbsp;'/>"), "the entity '&nbsp;' is undefined"},
      {English("<String Key='a' Value=''>&copy;</String>"), "text at byte 70: the entity"},
      {English("<String Key='a' Value='AT&T'/>"), "'&' that starts no reference"},
      {English("<String Key='a' Value='&#xD800;'/>"), "'&#xD800;' is no character"},
      {English("<String Key='a' Value='&#-65;'/>"), "'&#-65;' is no character"},
      {English("<String Key='a' Value='<'/>"), "holds a '<'"},
      {English("<String Key='a' Value=''>]]></String>"), "holds ']]>'"},
      {English("<String Key='a' Value='caf\xE9'/>"), "byte 71 is not UTF-8"},
      {English("<String Key='a' Value='\xC0\xAF'/>"), "not UTF-8"},
      {English("<String Key='a' Value='\x01'/>"), "U+0001"}};
  for (const auto& [text, fault] : cases) {
    files.Write("Assets/bad.xml", text);
    GameEntry::Localization().LoadDictionary("Assets/bad.xml");
    Step();
    // Exactly one event per bad file is expected, so the list has to be cleared before the next
    // case.
    EXPECT_THAT(failures, ElementsAre(AllOf(HasSubstr("'Assets/bad.xml'"), HasSubstr(fault))))
        << text;
    failures.clear();
    EXPECT_EQ(GameEntry::Localized("a"), "kept") << text;
  }
}

}  // namespace
}  // namespace corvane
