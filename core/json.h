// JSON values: the open-ended, versioned data of the game (interaction
// events, extra data per square and per level, high-score entries, the ghost
// crypt, the challenge log). Numbers are 64-bit integers only. Misuse of a
// tree stops the program with a message that begins "JSON: "; text that comes
// from outside (files, saved games) is checked and never stops it.
#pragma once

#include "core/byte_stream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varn {

// The tag numbers appear in messages, so they keep their values.
enum class JsonTag : int {
  kNull = 0,
  kBool = 1,
  kString = 2,
  kNumber = 3,
  kArray = 4,
  kObject = 5,
};

class JsonNode;
// A tree is owned through its root; a node linked into an array or object is
// owned by that parent.
using JsonPtr = std::unique_ptr<JsonNode>;

class JsonNode {
 public:
  explicit JsonNode(JsonTag tag) : tag_(tag) {}
  // Frees the children without recursion, so that no depth of tree can
  // exhaust the stack.
  ~JsonNode();
  JsonNode(const JsonNode&) = delete;
  JsonNode& operator=(const JsonNode&) = delete;

  JsonTag tag() const { return tag_; }
  JsonNode* parent() const { return parent_; }
  // The member's key; empty for array elements and roots.
  const std::string& key() const { return key_; }
  bool bool_value() const { return bool_value_; }
  int64_t number() const { return number_; }
  const std::string& text() const { return text_; }
  // Elements of an array or members of an object, in order.
  const std::vector<JsonPtr>& children() const { return children_; }

 private:
  friend class JsonTree;

  JsonTag tag_;
  JsonNode* parent_ = nullptr;
  size_t index_ = 0;  // the place among the parent's children
  std::string key_;
  bool bool_value_ = false;
  int64_t number_ = 0;
  std::string text_;  // always valid UTF-8
  std::vector<JsonPtr> children_;
};

// Making values. A text that is not valid UTF-8 is stored with '?' in place
// of every byte that does not fit, so that any tree can be encoded.
JsonPtr JsonNewNull();
JsonPtr JsonNewBool(bool value);
JsonPtr JsonNewString(std::string_view text);
JsonPtr JsonNewNumber(int64_t value);
JsonPtr JsonNewArray();
JsonPtr JsonNewObject();
// An object for a typed JSON object file: "type" and "version" (1 or more).
JsonPtr JsonNewTypedObject(std::string_view type, int version);

// Linking; each returns the node now held by the container.
JsonNode* JsonAppendElement(JsonNode* array, JsonPtr element);
JsonNode* JsonPrependElement(JsonNode* array, JsonPtr element);
JsonNode* JsonAppendMember(JsonNode* object, std::string_view key, JsonPtr value);
JsonNode* JsonPrependMember(JsonNode* object, std::string_view key, JsonPtr value);
// Takes a node out of its parent and hands it back without its key; a node
// without a parent is owned elsewhere and gives nothing.
JsonPtr JsonUnlink(JsonNode* node);
// Takes a node out of its parent and frees it with everything below it. A
// root is freed by its owner: JsonDelete(root) with the JsonPtr.
void JsonDelete(JsonNode* node);
void JsonDelete(JsonPtr& root);

// Reading the tree; none when the node is none or of another kind.
JsonNode* JsonFindMember(JsonNode* object, std::string_view key);  // the first of that key
const JsonNode* JsonFindMember(const JsonNode* object, std::string_view key);
JsonNode* JsonArrayElement(JsonNode* array, int index);
const JsonNode* JsonArrayElement(const JsonNode* array, int index);
JsonNode* JsonFirstChild(JsonNode* node);
const JsonNode* JsonFirstChild(const JsonNode* node);
JsonNode* JsonNextSibling(JsonNode* node);
const JsonNode* JsonNextSibling(const JsonNode* node);

// Typed members. Setters do nothing for a none object; a number or bool
// setter replaces the value of an existing member in its place, else appends
// one. Getters give 0, false or none for a none object, a missing member or a
// member of another kind. The integer getters cut the stored 64-bit number
// to their width.
void JsonSetInt8(JsonNode* object, std::string_view key, int8_t value);
void JsonSetInt16(JsonNode* object, std::string_view key, int16_t value);
void JsonSetInt32(JsonNode* object, std::string_view key, int32_t value);
void JsonSetInt64(JsonNode* object, std::string_view key, int64_t value);
int8_t JsonGetInt8(const JsonNode* object, std::string_view key);
int16_t JsonGetInt16(const JsonNode* object, std::string_view key);
int32_t JsonGetInt32(const JsonNode* object, std::string_view key);
int64_t JsonGetInt64(const JsonNode* object, std::string_view key);
void JsonSetBool(JsonNode* object, std::string_view key, bool value);
bool JsonGetBool(const JsonNode* object, std::string_view key);
// Removes an existing member of the key, then appends the text (a replaced
// text therefore moves to the end); a none text only removes.
void JsonSetString(JsonNode* object, std::string_view key, const char* text);
void JsonSetString(JsonNode* object, std::string_view key, std::string_view text);
// The member's own text, or none.
const std::string* JsonGetString(const JsonNode* object, std::string_view key);
std::string JsonGetStringOr(const JsonNode* object, std::string_view key,
                            std::string_view fallback);
// Moves the member to the end of `to` under the same key; nothing happens
// when either object is none or the member is missing.
void JsonMoveMember(JsonNode* from, JsonNode* to, std::string_view key);
void JsonRemoveMember(JsonNode* object, std::string_view key);
bool JsonHasMember(const JsonNode* object, std::string_view key);

// Text. JsonEncode gives the compact form; the indented form puts every
// element on a line of its own, indented by one `indentation` per level.
// Neither recurses, so a tree of any depth can be encoded.
std::string JsonEncode(const JsonNode* node);
std::string JsonEncodeIndented(const JsonNode* node, std::string_view indentation);
// The value of a text that holds one JSON value with nothing but white space
// around it, or none.
JsonPtr JsonDecode(std::string_view text);
bool JsonValidate(std::string_view text);

inline constexpr int kJsonChunkVersion = 1;

// A JSON chunk: the header (the four letters "JSON", then the version as a
// little-endian 32-bit number), the length of the text as a little-endian
// 32-bit number, and the compact text without a terminator. `what` names the
// value in messages. A none node is a FatalError; a failed write gives false
// with the reason in `error`.
bool SaveJsonChunk(ByteSink& sink, const JsonNode* node, std::string_view what,
                   std::string* error = nullptr);
// Reads a JSON chunk into `node`. A short read, another tag, another
// version or a text that is not JSON gives false with the reason in `error`;
// nothing in the chunk's bytes can stop the program.
bool LoadJsonChunk(ByteSource& source, JsonPtr& node, std::string_view what,
                   std::string* error = nullptr);

// Typed JSON object files: one compact JSON object, scrambled, in the folder
// of a path slot. Saving writes a temporary file and renames it over the old
// one, so a failed save keeps the last good file; it gives false with the
// reason in `error`.
[[nodiscard]] bool SaveJsonObjectFile(int slot, const std::string& name, const JsonNode* object,
                                      std::string* error = nullptr);
// Always gives an object: the file's, or an empty one when the file is
// missing or empty. Only a plain file of at most kJsonObjectFileLimit bytes
// is read. A file that cannot be read or used (not a plain file, too large,
// not an object) is renamed to the first free "<name>.N" so that nothing is
// lost; an empty object is given and `error` says what happened.
inline constexpr long long kJsonObjectFileLimit = 1024 * 1024;
JsonPtr LoadJsonObjectFile(int slot, const std::string& name, std::string* error = nullptr);

}  // namespace varn
