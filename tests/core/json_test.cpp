/*
 * Checks the JSON layer from text to disk: decoding and encoding, typed access to members,
 * relinking of nodes, binary chunks in a stream, and scrambled object files in the data folder.
 * Most tests build or decode a tree, change it through raw node pointers, and compare its compact
 * encoding, which shows values and member order at once. A JsonPtr owns a tree, while the raw
 * pointers handed out by the append and lookup functions stay owned by it. The file tests need the
 * user folders set up under a temporary home first. The last part runs wrong uses of a tree in
 * child processes, since they end the program.
 */
#include "core/json.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/scramble.h"
#include "tests/support/death_test.h"
#include "tests/support/memory_bytes.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

using test::ReadFileText;
using test::TempHome;
using test::WriteFileText;

std::string Encoded(const JsonPtr& node) { return JsonEncode(node.get()); }

TEST(Json, DecodeRejectsEverythingButOneValidValue) {
  const char* invalid[] = {
      "",           " ",          "[1.5]",       "[01]",       "-",          "[-]",
      "{\"a\":1,}", "[1,]",       "[1] x",       "[1] [2]",    "[",          "{",
      "{\"a\" 1}",  "{a:1}",      "{\"a\":}",    "tru",        "nul",        "truex",
      "+1",         "1e5",        "\"abc",       "\"\\x\"",    "\"\\u12\"",  "\"\\u0000\"",
      "\"\\ud83d\"", "\"\\ud83dx\"", "\"\\ud83d\\u0041\"", "\"\\ude00\"", "'a'", "[1 2]",
  };
  for (const char* text : invalid) {
    EXPECT_EQ(JsonDecode(text), nullptr) << text;
    EXPECT_FALSE(JsonValidate(text)) << text;
  }
  // Raw bytes: control characters, overlong forms, surrogates, values above
  // U+10FFFF, truncated sequences and a zero byte inside or after the text.
  const std::string raw_invalid[] = {
      "\"a\tb\"",         "\"\x01\"",         "\"\xC0\x80\"",     "\"\xE0\x80\xAF\"",
      "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xC3\"",      "\"\xFF\"",
      std::string("\"a\0b\"", 5), std::string("[1]\0", 4),
  };
  // The two texts with a zero byte are built with an explicit length (5 and 4 bytes); made from
  // the bare literal they would end at the zero, and "[1]" would then be valid.
  for (const std::string& text : raw_invalid) {
    EXPECT_EQ(JsonDecode(text), nullptr) << text;
    EXPECT_FALSE(JsonValidate(text));
  }
  // The accepted side of the same rules: blanks around any token, a bare number as the whole text,
  // empty containers, a raw 0x7F byte, and a slash written plain or escaped.
  const char* valid[] = {" \t\r\n[ 1 , -0 , true , false , null , \"x\" , { } , [ ] ]\n ",
                         "0", "\"\xC3\xA9\x7F/\"", "{\"a\":{\"b\":[[]]}}", "\"\\/\\b\\f\\n\\r\\t\""};
  for (const char* text : valid) {
    EXPECT_NE(JsonDecode(text), nullptr) << text;
    EXPECT_TRUE(JsonValidate(text)) << text;
  }
}

TEST(Json, DecodeRefusesNestingDeeperThanAnyGameFile) {
  std::string shallow = std::string(100, '[') + std::string(100, ']');
  EXPECT_NE(JsonDecode(shallow), nullptr);
  // The parser has to give up at its depth limit; following 100000 brackets by recursion could use
  // up the stack.
  std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(JsonDecode(deep), nullptr);
  EXPECT_FALSE(JsonValidate(deep));
}

TEST(Json, NumbersAreSixtyFourBitIntegersThatSaturate) {
  struct Case {
    const char* text;
    int64_t value;
  };
  // The pairs sit on both sides of each limit: 9223372036854775807 is read exactly, and one more
  // stays at that value instead of wrapping to a negative number.
  const Case cases[] = {
      {"-0", 0},
      {"42", 42},
      {"-17", -17},
      {"9223372036854775807", std::numeric_limits<int64_t>::max()},
      {"9223372036854775808", std::numeric_limits<int64_t>::max()},
      {"123456789012345678901234567890", std::numeric_limits<int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
      {"-9223372036854775809", std::numeric_limits<int64_t>::min()},
  };
  for (const Case& c : cases) {
    JsonPtr node = JsonDecode(c.text);
    ASSERT_NE(node, nullptr) << c.text;
    EXPECT_EQ(node->tag(), JsonTag::kNumber);
    EXPECT_EQ(node->number(), c.value) << c.text;
  }
  // The smallest value has no positive counterpart in 64 bits, so an encoder that drops the sign
  // by negating it would overflow.
  EXPECT_EQ(Encoded(JsonNewNumber(std::numeric_limits<int64_t>::min())), "-9223372036854775808");
}

TEST(Json, DuplicateKeysAreKeptAndLookupsFindTheFirst) {
  JsonPtr object = JsonDecode("{\"a\":1,\"a\":2}");
  ASSERT_NE(object, nullptr);
  // Both members survive decoding and encoding, so the file text is reproduced; a lookup by name
  // answers with the first, 1.
  EXPECT_EQ(object->children().size(), 2u);
  EXPECT_EQ(JsonGetInt32(object.get(), "a"), 1);
  EXPECT_EQ(Encoded(object), "{\"a\":1,\"a\":2}");
}

TEST(Json, StringsEscapeControlBytesAndKeepUtf8) {
  const std::string text = "t\tu\x1F" "e\xC3\xA9" "\x01q\"b\\s/d\x7F" "\b\f\n\r";
  JsonPtr node = JsonNewString(text);
  const std::string expected = "\"t\\tu\\u001Fe\xC3\xA9\\u0001q\\\"b\\\\s/d\x7F\\b\\f\\n\\r\"";
  EXPECT_EQ(Encoded(node), expected);
  JsonPtr back = JsonDecode(expected);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->text(), text);
}

TEST(Json, UnicodeEscapesDecodeToUtf8) {
  // The two halves of a surrogate pair make one character: 0x10000 + (0x3D << 10) + 0x200 =
  // 0x1F600, four bytes in UTF-8. Hex digits count in either case.
  JsonPtr pair = JsonDecode("\"\\uD83D\\ude00\"");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->text(), "\xF0\x9F\x98\x80");
  // One character each of one, two and three UTF-8 bytes.
  JsonPtr small = JsonDecode("\"\\u0041\\u00e9\\u20AC\"");
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->text(), "A\xC3\xA9\xE2\x82\xAC");
}

TEST(Json, TextsThatAreNotUtf8AreStoredRepaired) {
  // A name cut in the middle of a character must not make a save impossible.
  JsonPtr object = JsonNewObject();
  // 0xC3 announces a second byte that is not there, so it is stored as one question mark. Member
  // names are repaired in the same way, which is why the second value is found under "bad?key".
  JsonSetString(object.get(), "pc_name", "Ren\xC3");
  JsonSetInt32(object.get(), "bad\xFFkey", 3);
  EXPECT_EQ(*JsonGetString(object.get(), "pc_name"), "Ren?");
  EXPECT_EQ(JsonGetInt32(object.get(), "bad?key"), 3);
  EXPECT_EQ(Encoded(object), "{\"pc_name\":\"Ren?\",\"bad?key\":3}");
}

TEST(Json, EncodesCompactAndIndented) {
  JsonPtr root = JsonNewObject();
  JsonAppendMember(root.get(), "n", JsonNewNull());
  JsonAppendMember(root.get(), "b", JsonNewBool(false));
  // The append returns a pointer to the node now inside the tree, so the list can be filled after
  // it has been attached. The root still owns it.
  JsonNode* list = JsonAppendMember(root.get(), "list", JsonNewArray());
  JsonAppendElement(list, JsonNewNumber(1));
  JsonAppendElement(list, JsonNewObject());
  JsonAppendMember(root.get(), "empty", JsonNewArray());
  EXPECT_EQ(Encoded(root), "{\"n\":null,\"b\":false,\"list\":[1,{}],\"empty\":[]}");
  // Empty containers stay on one line even when indented, and the indent string is repeated once
  // per level. Decoding the tabbed form below must give the same tree, since blanks carry no
  // meaning.
  EXPECT_EQ(JsonEncodeIndented(root.get(), "  "),
            "{\n  \"n\": null,\n  \"b\": false,\n  \"list\": [\n    1,\n    {}\n  ],\n"
            "  \"empty\": []\n}");
  JsonPtr back = JsonDecode(JsonEncodeIndented(root.get(), "\t"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Encoded(back), Encoded(root));
}

TEST(Json, TypedSettersReplaceInPlaceAndStringsMoveToTheEnd) {
  JsonPtr object = JsonNewObject();
  JsonSetInt32(object.get(), "a", 1);
  JsonSetString(object.get(), "s", "first");
  JsonSetBool(object.get(), "f", true);
  // A number or a flag keeps its place when set again, so "a" stays first. A string is taken out
  // and appended: setting "s" again moves it behind "f". Code that compares encoded text depends
  // on this order.
  JsonSetInt32(object.get(), "a", 5);
  EXPECT_EQ(Encoded(object), "{\"a\":5,\"s\":\"first\",\"f\":true}");
  JsonSetString(object.get(), "s", std::string("second"));
  JsonSetBool(object.get(), "f", false);
  EXPECT_EQ(Encoded(object), "{\"a\":5,\"f\":false,\"s\":\"second\"}");
  // Setting a member to its own text copies it before the old one goes.
  JsonSetString(object.get(), "s", *JsonGetString(object.get(), "s"));
  EXPECT_EQ(*JsonGetString(object.get(), "s"), "second");
  // Setting a string to null removes the member rather than storing a JSON null.
  JsonSetString(object.get(), "s", nullptr);
  EXPECT_FALSE(JsonHasMember(object.get(), "s"));
  EXPECT_EQ(Encoded(object), "{\"a\":5,\"f\":false}");
}

TEST(Json, TypedGettersCutToTheirWidth) {
  JsonPtr object = JsonNewObject();
  JsonSetInt64(object.get(), "v", 0x123456789ABCDEF0LL);
  EXPECT_EQ(JsonGetInt64(object.get(), "v"), 0x123456789ABCDEF0LL);
  // The narrow getters keep the low bits and do not saturate as decoding does: the low 32 bits,
  // 0x9ABCDEF0, read as -1698898192, and the low byte, 0xF0, as -16.
  EXPECT_EQ(JsonGetInt32(object.get(), "v"), static_cast<int32_t>(0x9ABCDEF0u));
  EXPECT_EQ(JsonGetInt16(object.get(), "v"), static_cast<int16_t>(0xDEF0));
  EXPECT_EQ(JsonGetInt8(object.get(), "v"), static_cast<int8_t>(0xF0));
  // The narrow setters widen with the sign, so -2 stored from 16 bits is still -2 when read as 64.
  JsonSetInt16(object.get(), "w", -2);
  JsonSetInt8(object.get(), "x", -3);
  EXPECT_EQ(JsonGetInt64(object.get(), "w"), -2);
  EXPECT_EQ(JsonGetInt64(object.get(), "x"), -3);
}

TEST(Json, MissingObjectsAndMembersGiveDefaults) {
  // Setters and getters take a null object quietly: nothing is stored, and the answers are 0,
  // false or null. That differs from appending to null or setting a member of an array, which stop
  // the program, as the misuse table at the end shows.
  JsonNode* none = nullptr;
  JsonSetInt32(none, "a", 1);
  JsonSetString(none, "a", "x");
  JsonSetBool(none, "a", true);
  JsonRemoveMember(none, "a");
  EXPECT_EQ(JsonGetInt32(none, "a"), 0);
  EXPECT_FALSE(JsonGetBool(none, "a"));
  EXPECT_EQ(JsonGetString(none, "a"), nullptr);
  EXPECT_FALSE(JsonHasMember(none, "a"));
  EXPECT_EQ(JsonFirstChild(none), nullptr);

  JsonPtr object = JsonDecode("{\"s\":\"text\",\"n\":7}");
  EXPECT_EQ(JsonGetInt64(object.get(), "missing"), 0);
  EXPECT_EQ(JsonGetString(object.get(), "missing"), nullptr);
  EXPECT_EQ(JsonGetStringOr(object.get(), "missing", "fallback"), "fallback");
  // A member of another kind reads as missing.
  EXPECT_EQ(JsonGetInt32(object.get(), "s"), 0);
  EXPECT_EQ(JsonGetString(object.get(), "n"), nullptr);
  EXPECT_EQ(JsonArrayElement(object.get(), 0), nullptr);
}

TEST(Json, TreeNavigationAndRelinking) {
  JsonPtr array = JsonDecode("[10,20,30]");
  EXPECT_EQ(JsonArrayElement(array.get(), 1)->number(), 20);
  // Indexes outside 0 to 2 give null, negative ones included, so callers can test the result
  // instead of the size.
  EXPECT_EQ(JsonArrayElement(array.get(), 3), nullptr);
  EXPECT_EQ(JsonArrayElement(array.get(), -1), nullptr);
  JsonNode* first = JsonFirstChild(array.get());
  EXPECT_EQ(first->number(), 10);
  EXPECT_EQ(JsonNextSibling(first)->number(), 20);
  EXPECT_EQ(first->parent(), array.get());

  // Unlinking passes ownership to the caller and clears the parent; the node lives on only through
  // taken, until it is moved back in at the front.
  JsonPtr taken = JsonUnlink(JsonArrayElement(array.get(), 1));
  EXPECT_EQ(taken->parent(), nullptr);
  EXPECT_EQ(Encoded(array), "[10,30]");
  JsonPrependElement(array.get(), std::move(taken));
  EXPECT_EQ(Encoded(array), "[20,10,30]");
  JsonDelete(JsonArrayElement(array.get(), 2));
  EXPECT_EQ(Encoded(array), "[20,10]");

  JsonPtr from = JsonDecode("{\"a\":1,\"b\":{\"c\":2}}");
  JsonPtr to = JsonDecode("{\"z\":0}");
  // Only the first call moves anything. With a missing member or no target the source keeps what
  // it has, so "a" is not lost.
  JsonMoveMember(from.get(), to.get(), "b");
  JsonMoveMember(from.get(), to.get(), "missing");
  JsonMoveMember(from.get(), nullptr, "a");
  EXPECT_EQ(Encoded(from), "{\"a\":1}");
  EXPECT_EQ(Encoded(to), "{\"z\":0,\"b\":{\"c\":2}}");
  JsonPrependMember(to.get(), "first", JsonNewBool(true));
  JsonRemoveMember(to.get(), "z");
  EXPECT_EQ(Encoded(to), "{\"first\":true,\"b\":{\"c\":2}}");

  // Given the owning pointer itself, JsonDelete also clears it, so no dangling pointer is left
  // behind.
  JsonDelete(to);
  EXPECT_EQ(to, nullptr);
}

// The siblings a walk visits, in order.
std::string WalkSiblings(const JsonNode* container) {
  std::string seen;
  for (const JsonNode* node = JsonFirstChild(container); node != nullptr;
       node = JsonNextSibling(node)) {
    seen += std::to_string(node->number()) + " ";
  }
  return seen;
}

TEST(Json, SiblingWalksFollowEveryRelinking) {
  JsonPtr array = JsonDecode("[1,2,3,4]");
  EXPECT_EQ(WalkSiblings(array.get()), "1 2 3 4 ");
  // Step by step: 0 1 2 3 4 after the prepend, 0 1 3 4 after deleting index 2, and 1 3 4 0 once
  // the leading 0 is unlinked and appended. Each step must mend the links that JsonNextSibling
  // follows.
  JsonPrependElement(array.get(), JsonNewNumber(0));
  JsonDelete(JsonArrayElement(array.get(), 2));
  JsonPtr taken = JsonUnlink(JsonArrayElement(array.get(), 0));
  JsonAppendElement(array.get(), std::move(taken));
  EXPECT_EQ(WalkSiblings(array.get()), "1 3 4 0 ");
  JsonNode* last = JsonArrayElement(array.get(), 3);
  EXPECT_EQ(JsonNextSibling(last), nullptr);
  EXPECT_EQ(JsonNextSibling(JsonArrayElement(array.get(), 1))->number(), 4);

  // A long array is walked element by element.
  JsonPtr many = JsonNewArray();
  // The length matters: if finding a sibling meant searching from the front, this walk would take
  // about five billion steps. The sum, 4999950000, does not fit in 32 bits.
  for (int i = 0; i < 100000; ++i) JsonAppendElement(many.get(), JsonNewNumber(i));
  int count = 0;
  int64_t sum = 0;
  for (const JsonNode* node = JsonFirstChild(many.get()); node != nullptr;
       node = JsonNextSibling(node)) {
    ++count;
    sum += node->number();
  }
  EXPECT_EQ(count, 100000);
  EXPECT_EQ(sum, int64_t{99999} * 100000 / 2);
}

TEST(Json, TreesOfAnyDepthEncodeAndFree) {
  // Files cannot nest this deep (the parser stops at 512 levels), but the
  // game may build such a tree; neither encoding nor freeing may recurse.
  constexpr int kNestingDepth = 200000;
  JsonPtr root = JsonNewArray();
  JsonNode* innermost = root.get();
  // Counts from 1 because the root is already the first array, which gives 200000 nested arrays
  // with the 7 inside the innermost.
  for (int i = 1; i < kNestingDepth; ++i) innermost = JsonAppendElement(innermost, JsonNewArray());
  JsonAppendElement(innermost, JsonNewNumber(7));
  std::string text = JsonEncode(root.get());
  EXPECT_EQ(text, std::string(kNestingDepth, '[') + "7" + std::string(kNestingDepth, ']'));
  root.reset();

  // A small mixed tree checks that commas, closing brackets and indents come out right when
  // containers of both kinds end one after another.
  JsonPtr small = JsonDecode("{\"a\":[1,{\"b\":[]}],\"c\":{}}");
  EXPECT_EQ(JsonEncodeIndented(small.get(), "  "),
            "{\n  \"a\": [\n    1,\n    {\n      \"b\": []\n    }\n  ],\n  \"c\": {}\n}");
}

TEST(Json, TypedObjectsCarryTypeAndVersion) {
  JsonPtr object = JsonNewTypedObject("challenge_log", 2);
  EXPECT_EQ(Encoded(object), "{\"type\":\"challenge_log\",\"version\":2}");
}

// ---------------------------------------------------------------------------
// Chunks

using test::MemorySink;
using test::MemorySource;

// Builds the expected bytes by hand, apart from the code under test: the tag, then version and
// length as four bytes each, lowest byte first, then the text. A length of 7 becomes 07 00 00 00.
// The length is passed separately so that a test can make it disagree with the text.
std::string ChunkBytes(const std::string& tag, int32_t version, uint32_t length,
                       const std::string& text) {
  std::string bytes = tag;
  for (uint32_t word : {static_cast<uint32_t>(version), length}) {
    for (int k = 0; k < 4; ++k) bytes += static_cast<char>((word >> (8 * k)) & 0xFF);
  }
  return bytes + text;
}

TEST(JsonChunk, WritesHeaderLengthAndTextAndReadsThemBack) {
  JsonPtr event = JsonDecode("{\"0\":3,\"1\":\"x\"}");
  MemorySink sink;
  ASSERT_TRUE(SaveJsonChunk(sink, event.get(), "while saving test data"));
  const std::string text = "{\"0\":3,\"1\":\"x\"}";
  EXPECT_EQ(sink.bytes, ChunkBytes("JSON", 1, static_cast<uint32_t>(text.size()), text));

  // The extra "next" stands for whatever follows in a stream; the reader must leave it untouched,
  // or the next chunk would be read from the wrong place.
  MemorySource source(sink.bytes + "next");
  JsonPtr loaded;
  std::string error;
  ASSERT_TRUE(LoadJsonChunk(source, loaded, "while loading test data", &error)) << error;
  EXPECT_EQ(Encoded(loaded), text);
  EXPECT_EQ(source.position(), sink.bytes.size());  // stops right after its text
}

TEST(JsonChunk, FailedWriteIsReported) {
  JsonPtr object = JsonNewObject();
  // The whole chunk would be 14 bytes: 4 each for tag, version and length, and 2 for "{}". The
  // limits make the write fail at the start, inside the tag, before the length and before the
  // text.
  for (size_t limit : {0, 3, 8, 12}) {
    MemorySink sink(limit);
    std::string error;
    EXPECT_FALSE(SaveJsonChunk(sink, object.get(), "while saving map", &error));
    EXPECT_EQ(error, "Could not write JSON object (while saving map).");
  }
}

TEST(JsonChunk, DamagedChunksGiveAReasonAndNeverAValue) {
  const std::string good = ChunkBytes("JSON", 1, 7, "[1,2,3]");
  struct Case {
    std::string bytes;
    std::string error;
  };
  // An empty error marks the one case that loads. The length is read as signed, so 0xFFFFFFFF is
  // reported as -1, while 0x7FFFFFF0 passes as a length and fails because the stream ends long
  // before it.
  const Case cases[] = {
      {ChunkBytes("JSOX", 1, 7, "[1,2,3]"), "Expected chunk 'JSON' not found."},
      {ChunkBytes("JSON", 2, 7, "[1,2,3]"), "Found chunk 'JSON' with invalid version 2."},
      {ChunkBytes("JSON", 1, 7, "[1,2,3"), "Could not read a JSON object completely (ctx)."},
      {ChunkBytes("JSON", 1, 0x7FFFFFF0u, "[1]"), "Could not read a JSON object completely (ctx)."},
      {ChunkBytes("JSON", 1, 0xFFFFFFFFu, "[1]"), "Found a JSON object of invalid length -1 (ctx)."},
      {ChunkBytes("JSON", 1, 5, "[1,2]x"), ""},  // reads exactly its 5 bytes
      {ChunkBytes("JSON", 1, 3, "[1,"), "Found invalid JSON object (ctx)."},
      {ChunkBytes("JSON", 1, 0, ""), "Found invalid JSON object (ctx)."},
      {good.substr(0, 2), "Could not read the JSON chunk header (ctx)."},
      {good.substr(0, 6), "Could not read the JSON chunk header (ctx)."},
      {good.substr(0, 10), "Could not read the length of a JSON object (ctx)."},
  };
  for (const Case& c : cases) {
    MemorySource source(c.bytes);
    JsonPtr node;
    std::string error;
    bool loaded = LoadJsonChunk(source, node, "ctx", &error);
    EXPECT_EQ(loaded, c.error.empty()) << c.error;
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(node != nullptr, loaded);
  }
  // Every cut of a good chunk is a clean failure.
  for (size_t length = 0; length < good.size(); ++length) {
    // The good chunk has 19 bytes, so cuts of 0 to 18 bytes reach each field. The error argument
    // is left out here, as it is optional.
    MemorySource source(good.substr(0, length));
    JsonPtr node;
    EXPECT_FALSE(LoadJsonChunk(source, node, "ctx"));
    EXPECT_EQ(node, nullptr);
  }
}

// ---------------------------------------------------------------------------
// Typed JSON object files and the scramble

TEST(Scramble, IsItsOwnInverseAndNeverMakesAZeroByte) {
  std::string text;
  // Starts at 1 because a zero byte is no part of a text; the loop covers the rest of ASCII, and
  // the line after it adds characters of two, three and four bytes.
  for (int c = 1; c < 0x80; ++c) text += static_cast<char>(c);
  text += "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
  std::string scrambled = ScrambleToBuffer(text);
  EXPECT_EQ(scrambled.size(), text.size());
  EXPECT_EQ(scrambled.find('\0'), std::string::npos);
  EXPECT_NE(scrambled, text);
  ScrambleText(scrambled);
  EXPECT_EQ(scrambled, text);

  // In a char array the text ends at its first zero, so scrambling must not produce one: the
  // length of 4 has to stay the same for the second pass to restore the whole name.
  char fixed[8] = "name";
  ScrambleInPlace(fixed);
  EXPECT_EQ(std::strlen(fixed), 4u);
  EXPECT_EQ(fixed[5], '\0');  // nothing after the terminator is touched
  ScrambleText(fixed);
  EXPECT_STREQ(fixed, "name");
}

class JsonObjectFileTest : public testing::Test {
 protected:
  // home_ is a member and so exists before SetUp runs; the user folders are therefore set up with
  // the temporary home already in place.
  void SetUp() override { SetUpUserFolders(); }
  std::string DataPath(const std::string& name) const { return home_.data() + "/" + name; }
  TempHome home_;
};

TEST_F(JsonObjectFileTest, SavedObjectLoadsBackAndIsStoredScrambled) {
  JsonPtr log = JsonNewObject();
  JsonSetInt16(log.get(), "challenge_game_started_2026_50", 3);
  JsonSetString(log.get(), "note", "caf\xC3\xA9");
  std::string error;
  ASSERT_TRUE(SaveJsonObjectFile(DataFolder, "varn.clg", log.get(), &error)) << error;

  std::string stored = ReadFileText(DataPath("varn.clg"));
  // Scrambling is its own inverse, so scrambling the stored bytes once more gives the plain JSON
  // text to compare with.
  EXPECT_EQ(ScrambleToBuffer(stored), JsonEncode(log.get()));
  EXPECT_EQ(stored.find('{'), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(TemporaryFileNameFor(DataPath("varn.clg"))));

  JsonPtr loaded = LoadJsonObjectFile(DataFolder, "varn.clg", &error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(JsonEncode(loaded.get()), JsonEncode(log.get()));
  EXPECT_EQ(CurrentDirectory(), home_.start());  // the working directory is back
}

TEST_F(JsonObjectFileTest, MissingOrEmptyFilesGiveAnEmptyObject) {
  std::string error;
  JsonPtr missing = LoadJsonObjectFile(DataFolder, "varn.clg", &error);
  EXPECT_EQ(JsonEncode(missing.get()), "{}");
  EXPECT_EQ(error, "");

  // A file of no bytes counts as no data rather than as damage: no error is given and the file is
  // not moved aside.
  WriteFileText(DataPath("varn.clg"), "");
  JsonPtr empty = LoadJsonObjectFile(DataFolder, "varn.clg", &error);
  EXPECT_EQ(JsonEncode(empty.get()), "{}");
  EXPECT_EQ(error, "");
  EXPECT_TRUE(std::filesystem::exists(DataPath("varn.clg")));
}

TEST_F(JsonObjectFileTest, DamagedFilesAreKeptAsideAndReported) {
  struct Case {
    std::string plain;  // the text before scrambling
  };
  // Three kinds of damage: an object cut short, valid JSON that is not an object, and text that is
  // no JSON.
  const Case cases[] = {{"{\"a\":1"}, {"[1,2]"}, {"not json at all"}};
  int kept = 0;
  for (const Case& c : cases) {
    WriteFileText(DataPath("varn.clg"), ScrambleToBuffer(c.plain));
    std::string error;
    JsonPtr object = LoadJsonObjectFile(DataFolder, "varn.clg", &error);
    EXPECT_EQ(JsonEncode(object.get()), "{}");
    // The suffix goes up with each damaged file, .0, .1 and .2, so an earlier kept file is not
    // overwritten.
    std::string aside = "varn.clg." + std::to_string(kept++);
    EXPECT_EQ(error, "The damaged file 'varn.clg' was kept as '" + aside +
                         "'; a new empty object is used.");
    EXPECT_FALSE(std::filesystem::exists(DataPath("varn.clg")));
    // The kept file holds the same scrambled bytes as before, so nothing of the damaged data is
    // lost.
    EXPECT_EQ(ReadFileText(DataPath(aside)), ScrambleToBuffer(c.plain));
  }
}

TEST_F(JsonObjectFileTest, OnlyPlainFilesWithinTheLimitAreRead) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
    std::string error;  // before " was kept as 'varn.clg.0'; a new empty object is used."
  };
  const Case cases[] = {
      // A pipe would block the game until someone writes to it.
      {"pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); },
       "'varn.clg', which is not a plain file,"},
      // A device would be read until memory runs out.
      {"endless device",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
       "'varn.clg', which is not a plain file,"},
      {"folder", [](const std::string& path) { std::filesystem::create_directory(path); },
       "'varn.clg', which is not a plain file,"},
      {"one byte too many",
       [](const std::string& path) {
         WriteFileText(path, ScrambleToBuffer("{}"));
         // Growing the file to 1048577 bytes puts it one over the limit, though it starts with a
         // good object; the size alone must get it refused.
         std::filesystem::resize_file(path, kJsonObjectFileLimit + 1);
       },
       "The file 'varn.clg' of more than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    JsonPtr object = LoadJsonObjectFile(DataFolder, "varn.clg", &error);
    EXPECT_EQ(error, "");  // nothing there yet
    c.make(DataPath("varn.clg"));
    object = LoadJsonObjectFile(DataFolder, "varn.clg", &error);
    EXPECT_EQ(JsonEncode(object.get()), "{}");
    EXPECT_EQ(error, c.error + " was kept as 'varn.clg.0'; a new empty object is used.");
    // symlink_status looks at the name itself and does not follow a link, so the device case
    // checks that the link is gone and not whether its target exists.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(DataPath("varn.clg"))));
    // Frees the name varn.clg.0, which each case expects to be given. remove_all also copes with
    // the folder and removes a link without touching its target.
    std::filesystem::remove_all(DataPath("varn.clg.0"));
  }
  // At the limit the file is read.
  std::string text = "{\"pad\":\"" + std::string(kJsonObjectFileLimit - 10, 'x') + "\"}";
  // The wrapping {"pad":""} takes 10 characters, so 1048566 letters fill the file to exactly
  // 1048576 bytes.
  ASSERT_EQ(static_cast<long long>(text.size()), kJsonObjectFileLimit);
  WriteFileText(DataPath("varn.clg"), ScrambleToBuffer(text));
  std::string error;
  JsonPtr object = LoadJsonObjectFile(DataFolder, "varn.clg", &error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(JsonGetString(object.get(), "pad")->size(), static_cast<size_t>(kJsonObjectFileLimit - 10));
}

TEST_F(JsonObjectFileTest, FailedSaveKeepsTheLastGoodFile) {
  JsonPtr first = JsonDecode("{\"n\":1}");
  ASSERT_TRUE(SaveJsonObjectFile(DataFolder, "varn.clg", first.get()));
  // A folder in the way of the temporary file makes the save fail.
  std::filesystem::create_directory(TemporaryFileNameFor(DataPath("varn.clg")));
  JsonPtr second = JsonDecode("{\"n\":2}");
  std::string error;
  // The save writes the temporary file first, so failing there leaves the earlier file as it was
  // and the load below still finds 1.
  EXPECT_FALSE(SaveJsonObjectFile(DataFolder, "varn.clg", second.get(), &error));
  EXPECT_EQ(error, "Can't write 'varn.clg'.");
  EXPECT_EQ(JsonGetInt32(LoadJsonObjectFile(DataFolder, "varn.clg").get(), "n"), 1);
}

// ---------------------------------------------------------------------------
// Misuse of a tree

using test::QuietFailure;

// The misuse is a plain function pointer, so the lambdas in the table cannot capture anything and
// must build what they need themselves. The message is a regular expression, hence the escaped
// dots and brackets.
struct TreeMisuse {
  const char* name;
  void (*misuse)();
  const char* message;
};

// The messages print the kind of node found as a number, 4 for an array and 5 for an object, so
// renumbering the tags would break these rows.
const TreeMisuse kTreeMisuses[] = {
    {"AppendToNoArray", [] { JsonAppendElement(nullptr, JsonNewBool(true)); },
     "JSON: array must not be null\\."},
    {"AppendToAnObject", [] { JsonAppendElement(JsonNewObject().get(), JsonNewBool(true)); },
     "JSON: object tag is not JSON_ARRAY but 5"},
    {"AddMemberToNoObject", [] { JsonAppendMember(nullptr, "k", JsonNewBool(true)); },
     "JSON: object must not be null\\."},
    {"SetMemberOfAnArray", [] { JsonSetInt32(JsonNewArray().get(), "k", 1); },
     "JSON: object tag is not JSON_OBJECT but 4"},
    {"TypedObjectOfVersionZero", [] { JsonNewTypedObject("log", 0); },
     "Object version must be 1 or greater instead of 0\\."},
    {"SaveNoObject",
     [] {
       MemorySink sink;
       SaveJsonChunk(sink, nullptr, "while saving map");
     },
     "JSON object is NULL \\(while saving map\\)\\."},
};

class TreeMisuseDeathTest : public testing::TestWithParam<TreeMisuse> {};

TEST_P(TreeMisuseDeathTest, StopsWithAJsonMessage) {
  TempHome home;
  SetUpUserFolders();
  // The comma makes the child process call QuietFailure before the misuse, and the misuse must end
  // it with exit code 1. A misuse that simply returned would fail the test.
  EXPECT_EXIT((QuietFailure(), GetParam().misuse()), testing::ExitedWithCode(1), GetParam().message);
}

// Test names in GoogleTest may hold only letters, digits and underscores and must differ within
// the suite, so the names in the table have to keep to that.
std::string TreeMisuseName(const testing::TestParamInfo<TreeMisuse>& misuse) {
  return misuse.param.name;
}

INSTANTIATE_TEST_SUITE_P(JsonDeathTest, TreeMisuseDeathTest, testing::ValuesIn(kTreeMisuses),
                         TreeMisuseName);

}  // namespace
}  // namespace varn
