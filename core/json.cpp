/*
 * Builds, changes, encodes and parses trees of JSON nodes, and stores them as chunks in a byte
 * stream or as scrambled files. JsonTree alone changes the links, keeping each child's parent, key
 * and index in step with its parent's vector; the free functions and the parser go through it.
 * Saving encodes a tree to text and then writes it; loading reads the text whole, parses it and
 * only then hands out a tree. Misuse such as linking a null value ends in FatalError, while bad
 * input gives false, a null pointer or, for object files, a fresh empty object.
 */
#include "core/json.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "core/failure.h"
#include "core/folders.h"
#include "core/scramble.h"
#include "core/text.h"

namespace varn {

namespace {

// Deeper documents are refused rather than parsed: only damaged or hostile
// text nests this far, and recursion that deep would exhaust the stack.
constexpr int kMaxNestingDepth = 512;
constexpr size_t kChunkReadBlock = 64 * 1024;

std::string Text(std::string_view text) { return std::string(text); }

// The length of the valid UTF-8 sequence (RFC 3629) at text[at], or 0.
size_t Utf8SequenceLength(std::string_view text, size_t at) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  auto continuation = [&](size_t k, unsigned char low, unsigned char high) {
    // The bounds test comes first, so a character cut off by the end of the text counts as invalid
    // and nothing past the end is read.
    return k < text.size() && byte(k) >= low && byte(k) <= high;
  };
  unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  // Leads 0xC0 and 0xC1 are left out because they could only encode values below 0x80, which must
  // take one byte.
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(at + 1, 0x80, 0xBF) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    // After 0xE0 a second byte below 0xA0 would be an overlong form of a value under 0x800.
    unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    return continuation(at + 1, low, high) && continuation(at + 2, 0x80, 0xBF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    // After 0xF0 a second byte below 0x90 would be an overlong form of a value under 0x10000.
    unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    return continuation(at + 1, low, high) && continuation(at + 2, 0x80, 0xBF) &&
                   continuation(at + 3, 0x80, 0xBF)
               ? 4
               : 0;
  }
  // What is left is a continuation byte without a lead, 0xC0, 0xC1, or 0xF5 and above.
  return 0;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    size_t length = Utf8SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// Texts the game hands in (names a player typed, cut to a length) may split a
// character; they are stored with '?' for every byte that does not fit.
std::string ValidUtf8(std::string_view text) {
  // Valid text, the usual case, is copied whole; the loop below runs only when something has to be
  // replaced.
  if (IsValidUtf8(text)) return Text(text);
  std::string repaired;
  repaired.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    size_t length = Utf8SequenceLength(text, at);
    if (length == 0) {
      repaired += '?';
      ++at;
    } else {
      repaired.append(text.substr(at, length));
      at += length;
    }
  }
  return repaired;
}

// Expects a code point the caller has already checked; surrogates and values above 0x10FFFF are
// not caught here. As an example, 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, uint32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

}  // namespace

// The one place that changes links between nodes.
class JsonTree {
 public:
  // Takes ownership of the node and returns a plain pointer to it, which stays good until the node
  // is deleted or its tree is. Keys are not compared with those already there, so linking a second
  // member of the same name keeps both, and JsonFindMember then finds the earlier one.
  static JsonNode* Link(JsonNode* container, JsonTag wanted, JsonPtr node, std::string_view key,
                        bool at_front) {
    bool array = wanted == JsonTag::kArray;
    if (container == nullptr) {
      FatalError(array ? "JSON: array must not be null." : "JSON: object must not be null.");
    }
    if (container->tag_ != wanted) {
      FatalError(array ? "JSON: object tag is not JSON_ARRAY but %d"
                       : "JSON: object tag is not JSON_OBJECT but %d",
                 static_cast<int>(container->tag_));
    }
    if (node == nullptr) {
      FatalError(array ? "JSON: element must not be null." : "JSON: value must not be null.");
    }
    // A node has one owner, its parent's vector. It must be unlinked before it can go into another
    // container.
    if (node->parent_ != nullptr) {
      FatalError(array ? "JSON: element must not have a parent."
                       : "JSON: value must not have a parent.");
    }
    node->parent_ = container;
    // The key is repaired here because EmitString ends the program on invalid UTF-8. Array
    // elements carry an empty key.
    node->key_ = array ? std::string() : ValidUtf8(key);
    JsonNode* linked = node.get();
    auto& children = container->children_;
    auto inserted = children.insert(at_front ? children.begin() : children.end(), std::move(node));
    // Only nodes from the insertion point on have moved. An append renumbers just the new node,
    // while a prepend to three children renumbers all four, so prepending in a loop costs
    // quadratic time.
    Renumber(children, static_cast<size_t>(inserted - children.begin()));
    return linked;
  }

  // Hands the node back to the caller as a root of its own, without key or index. Null and nodes
  // without a parent give a null result and are left alone, which lets JsonRemoveMember pass on a
  // failed lookup unchecked.
  static JsonPtr Unlink(JsonNode* node) {
    if (node == nullptr || node->parent_ == nullptr) return nullptr;
    auto& siblings = node->parent_->children_;
    size_t at = node->index_;
    // The stored index is checked against the vector before anything moves; if the two disagree,
    // the wrong sibling would be removed.
    if (at >= siblings.size() || siblings[at].get() != node) {
      FatalError("JSON: node is missing from its parent.");
    }
    // Ownership is taken out before the erase, which then destroys an empty pointer and not the
    // node.
    JsonPtr owned = std::move(siblings[at]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(at));
    Renumber(siblings, at);
    owned->parent_ = nullptr;
    owned->index_ = 0;
    owned->key_.clear();
    return owned;
  }

  // Every node knows its place, so that walking the siblings is linear.
  static JsonNode* Sibling(const JsonNode* node, int step) {
    if (node == nullptr || node->parent_ == nullptr) return nullptr;
    const auto& siblings = node->parent_->children_;
    // A negative step also works through unsigned wraparound: index 3 with step -1 gives 2, while
    // index 0 wraps to the largest size_t, fails the range test and gives null.
    size_t next = node->index_ + static_cast<size_t>(step);
    return next < siblings.size() ? siblings[next].get() : nullptr;
  }

  // Frees the whole subtree with a list of its own instead of nested destructor calls. Each node's
  // children move to the list before the node dies, so its destructor finds nothing left to do and
  // a very deep tree cannot exhaust the stack.
  static void FreeChildren(JsonNode& node) {
    std::vector<JsonPtr> pending = std::move(node.children_);
    node.children_.clear();
    while (!pending.empty()) {
      JsonPtr next = std::move(pending.back());
      pending.pop_back();
      for (JsonPtr& child : next->children_) pending.push_back(std::move(child));
      next->children_.clear();
    }
  }

  static JsonPtr Make(JsonTag tag) { return std::make_unique<JsonNode>(tag); }

  static void SetBool(JsonNode& node, bool value) { node.bool_value_ = value; }
  static void SetNumber(JsonNode& node, int64_t value) { node.number_ = value; }
  // The text is stored unchecked. Callers must pass valid UTF-8, as JsonNewString does by
  // repairing it and the parser by refusing anything else; otherwise encoding the node later is
  // fatal.
  static void SetText(JsonNode& node, std::string text) { node.text_ = std::move(text); }

  // Turns an existing member into a number or bool in its place.
  static void Retag(JsonNode& node, JsonTag tag) {
    // The node itself, its key and its place among the siblings survive, so pointers to it stay
    // good; pointers to its former children do not. The caller sets the new value afterwards.
    node.tag_ = tag;
    node.text_.clear();
    node.children_.clear();
  }

 private:
  static void Renumber(std::vector<JsonPtr>& children, size_t from) {
    for (size_t k = from; k < children.size(); ++k) children[k]->index_ = k;
  }
};

// Runs for each node that dies, however it is dropped, so resetting a root's JsonPtr is enough to
// free its tree.
JsonNode::~JsonNode() { JsonTree::FreeChildren(*this); }

JsonPtr JsonNewNull() { return JsonTree::Make(JsonTag::kNull); }

JsonPtr JsonNewBool(bool value) {
  JsonPtr node = JsonTree::Make(JsonTag::kBool);
  JsonTree::SetBool(*node, value);
  return node;
}

// Bytes that are not valid UTF-8 are stored as '?', so the text read back can differ from the text
// passed in.
JsonPtr JsonNewString(std::string_view text) {
  JsonPtr node = JsonTree::Make(JsonTag::kString);
  JsonTree::SetText(*node, ValidUtf8(text));
  return node;
}

JsonPtr JsonNewNumber(int64_t value) {
  JsonPtr node = JsonTree::Make(JsonTag::kNumber);
  JsonTree::SetNumber(*node, value);
  return node;
}

JsonPtr JsonNewArray() { return JsonTree::Make(JsonTag::kArray); }

JsonPtr JsonNewObject() { return JsonTree::Make(JsonTag::kObject); }

// Puts "type" first and "version" second, ahead of whatever the caller appends later. A version
// below 1 is fatal.
JsonPtr JsonNewTypedObject(std::string_view type, int version) {
  if (version < 1) FatalError("Object version must be 1 or greater instead of %d.", version);
  JsonPtr object = JsonNewObject();
  JsonSetString(object.get(), "type", type);
  JsonSetInt32(object.get(), "version", version);
  return object;
}

JsonNode* JsonAppendElement(JsonNode* array, JsonPtr element) {
  return JsonTree::Link(array, JsonTag::kArray, std::move(element), {}, false);
}

JsonNode* JsonPrependElement(JsonNode* array, JsonPtr element) {
  return JsonTree::Link(array, JsonTag::kArray, std::move(element), {}, true);
}

JsonNode* JsonAppendMember(JsonNode* object, std::string_view key, JsonPtr value) {
  return JsonTree::Link(object, JsonTag::kObject, std::move(value), key, false);
}

JsonNode* JsonPrependMember(JsonNode* object, std::string_view key, JsonPtr value) {
  return JsonTree::Link(object, JsonTag::kObject, std::move(value), key, true);
}

JsonPtr JsonUnlink(JsonNode* node) { return JsonTree::Unlink(node); }

// The JsonPtr that Unlink returns is dropped at once, which frees the node and everything below
// it. A root is not freed this way, as Unlink gives null for it; its owner resets the JsonPtr
// instead.
void JsonDelete(JsonNode* node) { JsonTree::Unlink(node); }

void JsonDelete(JsonPtr& root) {
  if (root != nullptr && root->parent() != nullptr) {
    // The parent's vector owns this node as well, so the caller's pointer lets go first; otherwise
    // the node would be freed twice.
    JsonTree::Unlink(root.release());
    return;
  }
  root.reset();
}

JsonNode* JsonFindMember(JsonNode* object, std::string_view key) {
  // The const overload does the search. Casting const away is sound because the caller passed in a
  // non-const object.
  return const_cast<JsonNode*>(JsonFindMember(static_cast<const JsonNode*>(object), key));
}

// Searches from the front, so the first of several members with the same key wins. Null and nodes
// that are not objects give null, the same answer as a missing key, which lets lookups be chained
// without tests in between.
const JsonNode* JsonFindMember(const JsonNode* object, std::string_view key) {
  if (object == nullptr || object->tag() != JsonTag::kObject) return nullptr;
  for (const JsonPtr& member : object->children()) {
    // Most keys are a letter or two (interaction events look several up per
    // event): compare the first byte before calling memcmp.
    const std::string& member_key = member->key();
    if (member_key.size() != key.size()) continue;
    // Both keys are empty here. Returning now keeps the size minus one below from wrapping around
    // to a huge count.
    if (key.empty()) return member.get();
    if (member_key[0] == key[0] &&
        std::memcmp(member_key.data() + 1, key.data() + 1, key.size() - 1) == 0) {
      return member.get();
    }
  }
  return nullptr;
}

JsonNode* JsonArrayElement(JsonNode* array, int index) {
  return const_cast<JsonNode*>(JsonArrayElement(static_cast<const JsonNode*>(array), index));
}

const JsonNode* JsonArrayElement(const JsonNode* array, int index) {
  // A negative index is refused before the cast to size_t, so callers may pass the result of a
  // calculation without checking it.
  if (array == nullptr || array->tag() != JsonTag::kArray || index < 0) return nullptr;
  if (static_cast<size_t>(index) >= array->children().size()) return nullptr;
  return array->children()[static_cast<size_t>(index)].get();
}

JsonNode* JsonFirstChild(JsonNode* node) {
  return const_cast<JsonNode*>(JsonFirstChild(static_cast<const JsonNode*>(node)));
}

// Starts a walk that JsonNextSibling continues. An empty container, a scalar and null all give
// null, so the usual loop simply does not run.
const JsonNode* JsonFirstChild(const JsonNode* node) {
  if (node == nullptr) return nullptr;
  if (node->tag() != JsonTag::kArray && node->tag() != JsonTag::kObject) return nullptr;
  return node->children().empty() ? nullptr : node->children().front().get();
}

JsonNode* JsonNextSibling(JsonNode* node) { return JsonTree::Sibling(node, 1); }

const JsonNode* JsonNextSibling(const JsonNode* node) { return JsonTree::Sibling(node, 1); }

namespace {

// Changes an existing member in place, so it keeps its position and its address, and appends a new
// one if the key is missing. A null object is ignored, but any other node that is not an object
// ends in FatalError, because the lookup finds nothing and the append then refuses the tag.
void SetScalarMember(JsonNode* object, std::string_view key, JsonTag tag, int64_t number,
                     bool flag) {
  if (object == nullptr) return;
  JsonNode* member = JsonFindMember(object, key);
  if (member == nullptr) {
    JsonAppendMember(object, key, tag == JsonTag::kBool ? JsonNewBool(flag) : JsonNewNumber(number));
    return;
  }
  if (member->tag() != tag) JsonTree::Retag(*member, tag);
  // Both fields are written whatever the tag, so no old value lingers: a number 5 set to true ends
  // with tag kBool, number 0 and flag true.
  JsonTree::SetNumber(*member, tag == JsonTag::kNumber ? number : 0);
  JsonTree::SetBool(*member, tag == JsonTag::kBool && flag);
}

// A missing member, a member of another type and a stored 0 all read as 0. Callers that need to
// tell a missing one apart ask JsonHasMember.
int64_t GetNumberMember(const JsonNode* object, std::string_view key) {
  const JsonNode* member = JsonFindMember(object, key);
  return member != nullptr && member->tag() == JsonTag::kNumber ? member->number() : 0;
}

}  // namespace

void JsonSetInt8(JsonNode* object, std::string_view key, int8_t value) {
  SetScalarMember(object, key, JsonTag::kNumber, value, false);
}

void JsonSetInt16(JsonNode* object, std::string_view key, int16_t value) {
  SetScalarMember(object, key, JsonTag::kNumber, value, false);
}

void JsonSetInt32(JsonNode* object, std::string_view key, int32_t value) {
  SetScalarMember(object, key, JsonTag::kNumber, value, false);
}

void JsonSetInt64(JsonNode* object, std::string_view key, int64_t value) {
  SetScalarMember(object, key, JsonTag::kNumber, value, false);
}

int8_t JsonGetInt8(const JsonNode* object, std::string_view key) {
  // Keeps the low 8 bits instead of clamping: a stored 300 reads as 44 and a stored 200 as -56.
  // The 16-bit and 32-bit getters cut off in the same way.
  return static_cast<int8_t>(static_cast<uint8_t>(GetNumberMember(object, key)));
}

int16_t JsonGetInt16(const JsonNode* object, std::string_view key) {
  return static_cast<int16_t>(static_cast<uint16_t>(GetNumberMember(object, key)));
}

int32_t JsonGetInt32(const JsonNode* object, std::string_view key) {
  return static_cast<int32_t>(static_cast<uint32_t>(GetNumberMember(object, key)));
}

int64_t JsonGetInt64(const JsonNode* object, std::string_view key) {
  return GetNumberMember(object, key);
}

void JsonSetBool(JsonNode* object, std::string_view key, bool value) {
  SetScalarMember(object, key, JsonTag::kBool, 0, value);
}

bool JsonGetBool(const JsonNode* object, std::string_view key) {
  const JsonNode* member = JsonFindMember(object, key);
  // Only a real bool counts: a number 1 or a string "true" reads as false, as does a missing
  // member.
  return member != nullptr && member->tag() == JsonTag::kBool && member->bool_value();
}

void JsonSetString(JsonNode* object, std::string_view key, const char* text) {
  if (object == nullptr) return;
  // A null text means no value, so the member is removed and not stored as an empty string.
  if (text == nullptr) {
    JsonRemoveMember(object, key);
    return;
  }
  JsonSetString(object, key, std::string_view(text));
}

// Replaces the member with a new node at the end of the object, unlike the number and bool
// setters, which keep the node and its place. Pointers to the old member, and texts from
// JsonGetString, are dead afterwards.
void JsonSetString(JsonNode* object, std::string_view key, std::string_view text) {
  if (object == nullptr) return;
  // The copy comes first: the text may be the old member's own, or its key.
  JsonPtr value = JsonNewString(text);
  std::string kept_key(key);
  JsonRemoveMember(object, kept_key);
  JsonAppendMember(object, kept_key, std::move(value));
}

// The result points into the node, so it must be copied before the member is replaced or removed.
// Null means missing or not a string, which keeps an empty string distinguishable.
const std::string* JsonGetString(const JsonNode* object, std::string_view key) {
  const JsonNode* member = JsonFindMember(object, key);
  return member != nullptr && member->tag() == JsonTag::kString ? &member->text() : nullptr;
}

std::string JsonGetStringOr(const JsonNode* object, std::string_view key,
                            std::string_view fallback) {
  const std::string* text = JsonGetString(object, key);
  return text != nullptr ? *text : Text(fallback);
}

// The node itself moves, with its subtree and without a copy, and becomes the last member of the
// target. A member of the same name already in the target is not replaced. If the source lacks the
// key, nothing happens.
void JsonMoveMember(JsonNode* from, JsonNode* to, std::string_view key) {
  if (from == nullptr || to == nullptr) return;
  JsonNode* member = JsonFindMember(from, key);
  if (member == nullptr) return;
  // Unlink clears the node's key, and the caller's view may point at that very string, so the key
  // is copied first.
  std::string kept_key = member->key();
  JsonAppendMember(to, kept_key, JsonTree::Unlink(member));
}

void JsonRemoveMember(JsonNode* object, std::string_view key) {
  JsonDelete(JsonFindMember(object, key));
}

bool JsonHasMember(const JsonNode* object, std::string_view key) {
  return JsonFindMember(object, key) != nullptr;
}

// ---------------------------------------------------------------------------
// Encoding

namespace {

void EmitString(std::string& out, std::string_view text) {
  // Texts and keys are checked or repaired on their way into the tree, so this fires only if a
  // node was filled by another route.
  if (!IsValidUtf8(text)) FatalError("JSON: invalid UTF8 character in function 'emit_string' (1).");
  static const char kHexDigits[] = "0123456789ABCDEF";
  out += '"';
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHexDigits[byte >> 4];
          out += kHexDigits[byte & 0x0F];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// Writes a scalar or an empty container whole; opens any other container
// and gives true, so that the caller goes on with its children.
bool EmitOpening(std::string& out, const JsonNode& node, bool indented) {
  switch (node.tag()) {
    case JsonTag::kNull: out += "null"; return false;
    case JsonTag::kBool: out += node.bool_value() ? "true" : "false"; return false;
    case JsonTag::kString: EmitString(out, node.text()); return false;
    case JsonTag::kNumber: out += std::to_string(node.number()); return false;
    case JsonTag::kArray:
    case JsonTag::kObject: {
      bool object = node.tag() == JsonTag::kObject;
      out += object ? '{' : '[';
      if (node.children().empty()) {
        out += object ? '}' : ']';
        return false;
      }
      if (indented) out += '\n';
      return true;
    }
  }
  FatalError("JSON: invalid tag %d.", static_cast<int>(node.tag()));
}

// An empty `indentation` with `indented` false gives the compact form. The
// open containers are kept on a stack of their own, not the call stack.
void EmitValue(std::string& out, const JsonNode& root, bool indented,
               std::string_view indentation) {
  struct OpenContainer {
    const JsonNode* node;
    size_t next_child;
  };
  std::vector<OpenContainer> open;
  if (EmitOpening(out, root, indented)) open.push_back({&root, 0});
  while (!open.empty()) {
    const JsonNode& node = *open.back().node;
    size_t next = open.back().next_child;
    size_t level = open.size() - 1;
    bool object = node.tag() == JsonTag::kObject;
    if (next == node.children().size()) {
      if (indented) {
        out += '\n';
        for (size_t k = 0; k < level; ++k) out += indentation;
      }
      out += object ? '}' : ']';
      open.pop_back();
      continue;
    }
    // The position moves on before the push at the end of the loop, which may reallocate the
    // stack. `node` refers to the tree and not to the stack entry, so it stays valid either way.
    ++open.back().next_child;
    if (next > 0) out += indented ? ",\n" : ",";
    if (indented) {
      for (size_t k = 0; k <= level; ++k) out += indentation;
    }
    const JsonNode& child = *node.children()[next];
    if (object) {
      EmitString(out, child.key());
      out += indented ? ": " : ":";
    }
    if (EmitOpening(out, child, indented)) open.push_back({&child, 0});
  }
}

}  // namespace

// Gives the compact form without any white space, which chunks and object files store. Null is
// fatal; a missing value has to be a null node instead.
std::string JsonEncode(const JsonNode* node) {
  if (node == nullptr) FatalError("JSON: value must not be null.");
  std::string out;
  EmitValue(out, *node, false, {});
  return out;
}

std::string JsonEncodeIndented(const JsonNode* node, std::string_view indentation) {
  if (node == nullptr) FatalError("JSON: value must not be null.");
  std::string out;
  EmitValue(out, *node, true, indentation);
  return out;
}

// ---------------------------------------------------------------------------
// Parsing

namespace {

// One pass over a text. With a none target the parser only checks the text.
class JsonParser {
 public:
  // Holds only a view, so the text must outlive the parser. A parser serves one text, since the
  // position and depth are not reset.
  explicit JsonParser(std::string_view text) : text_(text) {}

  bool ParseDocument(JsonPtr* result) {
    SkipWhiteSpace();
    if (!ParseValue(result)) return false;
    SkipWhiteSpace();
    // Anything left after the value makes the document invalid, so "1 2" and "1.5" both fail here
    // although a number was read. The target may then hold a tree already, which the caller has to
    // discard.
    return position_ == text_.size();
  }

 private:
  bool AtEnd() const { return position_ >= text_.size(); }
  // Gives '\0' at the end, which a real zero byte in the text would give too, so code that must
  // tell them apart also asks AtEnd.
  char Peek() const { return AtEnd() ? '\0' : text_[position_]; }

  void SkipWhiteSpace() {
    while (!AtEnd()) {
      char c = text_[position_];
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return;
      ++position_;
    }
  }

  bool Consume(char c) {
    if (Peek() != c || AtEnd()) return false;
    ++position_;
    return true;
  }

  bool ConsumeWord(std::string_view word) {
    if (text_.substr(position_, word.size()) != word) return false;
    position_ += word.size();
    return true;
  }

  bool ParseValue(JsonPtr* result) {
    switch (Peek()) {
      case '"': {
        std::string text;
        // A null target is passed on at every level, so checking a text follows the same path as
        // decoding it but creates no nodes.
        if (!ParseString(result != nullptr ? &text : nullptr)) return false;
        if (result != nullptr) {
          *result = JsonTree::Make(JsonTag::kString);
          JsonTree::SetText(**result, std::move(text));
        }
        return true;
      }
      case '[': return ParseContainer(result, false);
      case '{': return ParseContainer(result, true);
      case 't': return ParseLiteral(result, "true", JsonTag::kBool, true);
      case 'f': return ParseLiteral(result, "false", JsonTag::kBool, false);
      case 'n': return ParseLiteral(result, "null", JsonTag::kNull, false);
      // Whatever starts no other value is tried as a number. ParseNumber refuses it unless a digit
      // or a minus sign with a digit follows, which also covers the end of the text.
      default: return ParseNumber(result);
    }
  }

  bool ParseLiteral(JsonPtr* result, std::string_view word, JsonTag tag, bool value) {
    if (!ConsumeWord(word)) return false;
    if (result != nullptr) *result = tag == JsonTag::kBool ? JsonNewBool(value) : JsonNewNull();
    return true;
  }

  bool ParseContainer(JsonPtr* result, bool object) {
    if (AtEnd()) return false;
    ++position_;  // the opening bracket
    // The 512th open container is accepted and the 513th refused. Failing returns leave the depth
    // raised, which does no harm because a failure abandons the whole parse.
    if (++depth_ > kMaxNestingDepth) return false;
    if (result != nullptr) *result = object ? JsonNewObject() : JsonNewArray();
    char closing = object ? '}' : ']';
    SkipWhiteSpace();
    if (Consume(closing)) {
      --depth_;
      return true;
    }
    for (;;) {
      std::string key;
      if (object) {
        if (Peek() != '"' || !ParseString(result != nullptr ? &key : nullptr)) return false;
        SkipWhiteSpace();
        if (!Consume(':')) return false;
        SkipWhiteSpace();
      }
      JsonPtr child;
      // The child is read completely, with everything below it, before it is linked. Repeated keys
      // in the text are all kept, in their order.
      if (!ParseValue(result != nullptr ? &child : nullptr)) return false;
      if (result != nullptr) {
        if (object) {
          JsonAppendMember(result->get(), key, std::move(child));
        } else {
          JsonAppendElement(result->get(), std::move(child));
        }
      }
      SkipWhiteSpace();
      if (Consume(closing)) break;
      if (!Consume(',')) return false;
      // A value must follow the comma: in "[1,]" the loop goes round, finds the bracket where a
      // value should start, and fails.
      SkipWhiteSpace();
    }
    --depth_;
    return true;
  }

  bool ParseNumber(JsonPtr* result) {
    bool negative = Consume('-');
    char first = Peek();
    if (AtEnd() || first < '0' || first > '9') return false;
    // The value saturates at the 64-bit limits, as the game's integer reader does.
    constexpr uint64_t kLargestMagnitude = uint64_t{1} << 63;
    uint64_t magnitude = 0;
    // A leading zero stands alone, so "01" leaves the 1 unread and the caller rejects it.
    if (first == '0') {
      ++position_;
    } else {
      while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
        uint64_t digit = static_cast<uint64_t>(Peek() - '0');
        // The test runs before the multiplication, so nothing overflows. From 922337203685477580 a
        // digit 8 still fits and gives exactly 2^63, while a digit 9 makes the limit
        // 922337203685477579 and saturates. Once at 2^63, the value stays there for all further
        // digits.
        magnitude = magnitude > (kLargestMagnitude - digit) / 10 ? kLargestMagnitude
                                                                 : magnitude * 10 + digit;
        ++position_;
      }
    }
    if (result == nullptr) return true;
    int64_t value;
    if (negative) {
      // A magnitude of 2^63 is taken apart from the rest because it does not fit in int64_t and so
      // cannot be cast and then negated.
      value = magnitude >= kLargestMagnitude ? std::numeric_limits<int64_t>::min()
                                             : -static_cast<int64_t>(magnitude);
    } else {
      value = magnitude >= kLargestMagnitude ? std::numeric_limits<int64_t>::max()
                                             : static_cast<int64_t>(magnitude);
    }
    *result = JsonNewNumber(value);
    return true;
  }

  bool ParseHexUnit(uint32_t& unit) {
    // All four digits must be there before any is read, as the loop does no bounds checks of its
    // own.
    if (position_ + 4 > text_.size()) return false;
    unit = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text_[position_++];
      unit <<= 4;
      if (c >= '0' && c <= '9') {
        unit |= static_cast<uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        unit |= static_cast<uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        unit |= static_cast<uint32_t>(c - 'A' + 10);
      } else {
        return false;
      }
    }
    return true;
  }

  bool ParseEscape(std::string* out) {
    if (AtEnd()) return false;
    char c = text_[position_++];
    char plain;
    switch (c) {
      case '"': plain = '"'; break;
      case '/': plain = '/'; break;
      case '\\': plain = '\\'; break;
      case 'b': plain = '\b'; break;
      case 'f': plain = '\f'; break;
      case 'n': plain = '\n'; break;
      case 'r': plain = '\r'; break;
      case 't': plain = '\t'; break;
      case 'u': {
        uint32_t unit = 0;
        if (!ParseHexUnit(unit) || unit == 0) return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;  // a low surrogate alone
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          uint32_t low = 0;
          if (!ConsumeWord("\\u") || !ParseHexUnit(low)) return false;
          if (low < 0xDC00 || low > 0xDFFF) return false;
          unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        if (out != nullptr) AppendUtf8(*out, unit);
        return true;
      }
      default: return false;
    }
    if (out != nullptr) *out += plain;
    return true;
  }

  bool ParseString(std::string* out) {
    // The caller must have seen the quote already, since it is skipped without a test.
    ++position_;  // the opening quote
    for (;;) {
      if (AtEnd()) return false;
      unsigned char byte = static_cast<unsigned char>(text_[position_]);
      if (byte == '"') {
        ++position_;
        return true;
      }
      if (byte == '\\') {
        ++position_;
        if (!ParseEscape(out)) return false;
        continue;
      }
      // Raw control characters, line breaks among them, are refused inside strings and have to be
      // written as escapes.
      if (byte < 0x20) return false;
      size_t length = Utf8SequenceLength(text_, position_);
      if (length == 0) return false;
      if (out != nullptr) out->append(text_.substr(position_, length));
      position_ += length;
    }
  }

  std::string_view text_;
  size_t position_ = 0;
  int depth_ = 0;
};

}  // namespace

// Null means the text is invalid, which differs from a text "null": that gives a node with the tag
// kNull. A half-built tree is freed on the way out.
JsonPtr JsonDecode(std::string_view text) {
  JsonPtr result;
  if (!JsonParser(text).ParseDocument(&result)) return nullptr;
  return result;
}

bool JsonValidate(std::string_view text) { return JsonParser(text).ParseDocument(nullptr); }

// ---------------------------------------------------------------------------
// Chunks

namespace {

constexpr char kJsonChunkTag[] = "JSON";

void SetError(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
}

}  // namespace

// Writes the tag, the version, the length and then the text, the order in which LoadJsonChunk
// reads them. A failed write stops the rest but takes nothing back, so the sink may be left with
// part of a chunk.
bool SaveJsonChunk(ByteSink& sink, const JsonNode* node, std::string_view what,
                   std::string* error) {
  // Only a failure names what was being done.
  auto context = [what] { return Text(what); };
  if (node == nullptr) FatalError("JSON object is NULL (%s).", context().c_str());
  std::string text = JsonEncode(node);
  // The loader treats a length with the top bit set as negative and refuses it, so a longer text
  // could be written but not read again.
  if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    SetError(error, Format("Could not encode JSON object (%s).", context().c_str()));
    return false;
  }
  bool written = WriteChunkTagAndVersion(sink, kJsonChunkTag, kJsonChunkVersion) &&
            WriteLittleEndian32(sink, static_cast<uint32_t>(text.size())) &&
            (text.empty() || sink.WriteBytes(text.data(), text.size()));
  if (!written) SetError(error, Format("Could not write JSON object (%s).", context().c_str()));
  return written;
}

// `node` is replaced only after everything has been read and decoded; on failure it keeps its old
// tree. The source is not rewound, so after a failure it stands somewhere inside the chunk.
bool LoadJsonChunk(ByteSource& source, JsonPtr& node, std::string_view what, std::string* error) {
  // Only a failure names what was being done.
  auto context = [what] { return Text(what); };
  char tag[4];
  if (!ReadChunkTag(source, tag)) {
    SetError(error, Format("Could not read the JSON chunk header (%s).", context().c_str()));
    return false;
  }
  // The tag has no terminating zero, so exactly four bytes are compared.
  if (std::memcmp(tag, kJsonChunkTag, 4) != 0) {
    SetError(error, Format("Expected chunk '%s' not found.", kJsonChunkTag));
    return false;
  }
  uint32_t version = 0;
  if (!ReadLittleEndian32(source, version)) {
    SetError(error, Format("Could not read the JSON chunk header (%s).", context().c_str()));
    return false;
  }
  if (static_cast<int32_t>(version) != kJsonChunkVersion) {
    SetError(error, Format("Found chunk '%s' with invalid version %d.", kJsonChunkTag,
                           static_cast<int32_t>(version)));
    return false;
  }
  uint32_t length = 0;
  if (!ReadLittleEndian32(source, length)) {
    SetError(error, Format("Could not read the length of a JSON object (%s).", context().c_str()));
    return false;
  }
  if (static_cast<int32_t>(length) < 0) {
    SetError(error, Format("Found a JSON object of invalid length %d (%s).",
                           static_cast<int32_t>(length), context().c_str()));
    return false;
  }
  // Read in blocks, so that a damaged length runs into the end of the data
  // instead of asking for gigabytes at once.
  std::string text;
  while (text.size() < length) {
    // A length of 150000 is read as 65536, 65536 and 18928 bytes. A length of 0 skips the loop and
    // fails in JsonDecode, as an empty text holds no value.
    size_t block = std::min<size_t>(kChunkReadBlock, length - text.size());
    size_t at = text.size();
    text.resize(at + block);
    if (!source.ReadBytes(text.data() + at, block)) {
      SetError(error, Format("Could not read a JSON object completely (%s).", context().c_str()));
      return false;
    }
  }
  JsonPtr decoded = JsonDecode(text);
  if (decoded == nullptr) {
    SetError(error, Format("Found invalid JSON object (%s).", context().c_str()));
    return false;
  }
  node = std::move(decoded);
  return true;
}

// ---------------------------------------------------------------------------
// Typed JSON object files

namespace {

// Keeps the working directory in a path slot for the length of a scope.
class InPathSlot {
 public:
  explicit InPathSlot(int slot) {
    // The current directory has to be saved before the change, or the destructor would have
    // nothing right to go back to. The destructor also covers the early returns in the functions
    // below.
    SaveCurrentDirectory();
    ChangeToPathSlot(slot);
  }
  ~InPathSlot() { RestoreCurrentDirectory(); }
  InPathSlot(const InPathSlot&) = delete;
  InPathSlot& operator=(const InPathSlot&) = delete;
};

// Moves a file the game cannot use out of the way, to the first free
// "<name>.N", so that a later save does not overwrite it.
// `what` begins the report ("The damaged file 'varn.clg'").
std::string KeepDamagedFile(const std::string& name, const std::string& what) {
  std::string kept;
  // Tries "varn.clg.0" up to "varn.clg.999" and takes the first name not in use, so copies kept
  // earlier are not overwritten.
  for (int n = 0; n < 1000; ++n) {
    std::string candidate = name + "." + std::to_string(n);
    if (!FileExists(candidate)) {
      kept = candidate;
      break;
    }
  }
  // If no name is free or the rename fails, the file stays where it is, and only the returned
  // report tells the caller so.
  if (kept.empty() || std::rename(name.c_str(), kept.c_str()) != 0) {
    return Format("%s could not be moved aside; a new empty object is used.", what.c_str());
  }
  return Format("%s was kept as '%s'; a new empty object is used.", what.c_str(), kept.c_str());
}

}  // namespace

bool SaveJsonObjectFile(int slot, const std::string& name, const JsonNode* object,
                        std::string* error) {
  if (object == nullptr) FatalError("JSON object is NULL (%s).", name.c_str());
  if (object->tag() != JsonTag::kObject) {
    FatalError("JSON: object tag is not JSON_OBJECT but %d", static_cast<int>(object->tag()));
  }
  std::string text = JsonEncode(object);
  // LoadJsonObjectFile makes the same call before decoding, so the two must be changed together or
  // existing files stop loading.
  ScrambleInPlace(text);

  // Encoding is done before the directory changes; from here to the return, `name` is looked up
  // inside the slot.
  InPathSlot in_slot(slot);
  switch (ReplaceWholeFile(name, text, 0644, false)) {
    case FileWriteResult::Done:
      return true;
    case FileWriteResult::OpenFailed:
      SetError(error, Format("Can't write '%s'.", name.c_str()));
      return false;
    case FileWriteResult::WriteFailed:
      SetError(error, Format("Could not write '%s'.", name.c_str()));
      return false;
    case FileWriteResult::CloseFailed:
      SetError(error, Format("Can't finish writing '%s'.", name.c_str()));
      return false;
    case FileWriteResult::RenameFailed:
      break;
  }
  SetError(error, Format("Could not replace '%s'.", name.c_str()));
  return false;
}

// The result is an object in every case and never null, so a caller learns of a problem only
// through `error`. That string is left untouched when all is well, so it should be empty before
// the call.
JsonPtr LoadJsonObjectFile(int slot, const std::string& name, std::string* error) {
  InPathSlot in_slot(slot);
  BoundedFile file = ReadBoundedFile(name, kJsonObjectFileLimit);
  switch (file.result) {
    case FileReadResult::kRead:
      break;
    case FileReadResult::kMissing:
      // A missing file is the normal first start and reports no error.
      return JsonNewObject();
    case FileReadResult::kNotPlain:
      // The file is moved aside even if `error` is null, because the argument is evaluated before
      // SetError looks at the pointer. This needs `in_slot` still alive, so that the rename
      // happens in the slot's directory.
      SetError(error, KeepDamagedFile(name, Format("'%s', which is not a plain file,", name.c_str())));
      return JsonNewObject();
    case FileReadResult::kTooLarge:
      SetError(error, KeepDamagedFile(name, Format("The file '%s' of more than %lld bytes",
                                                   name.c_str(), kJsonObjectFileLimit)));
      return JsonNewObject();
    case FileReadResult::kUnreadable:
      SetError(error, KeepDamagedFile(name, Format("The unreadable file '%s'", name.c_str())));
      return JsonNewObject();
  }
  std::string& text = file.text;
  // An empty file counts as a missing one: no error, and nothing is moved aside.
  if (text.empty()) return JsonNewObject();
  ScrambleInPlace(text);
  JsonPtr object = JsonDecode(text);
  // Valid JSON with another root, such as an array, is treated as damaged too, since callers rely
  // on getting an object.
  if (object == nullptr || object->tag() != JsonTag::kObject) {
    SetError(error, KeepDamagedFile(name, Format("The damaged file '%s'", name.c_str())));
    return JsonNewObject();
  }
  return object;
}

}  // namespace varn
