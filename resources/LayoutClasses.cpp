/*
 * Builds the table that tells the layout compiler which fields a class has, in what order they are
 * stored and what a missing one becomes. Small helpers describe single fields, and constants join
 * these into groups that several classes can share. The class table is then included through a
 * macro that turns each row into a class holding its groups one after another. The list is made on
 * first use and kept, so lookups can hand out pointers into it.
 */
#include "resources/LayoutClasses.h"

#include <climits>
#include <map>

namespace rescomp {

namespace {

using Kind = LayoutField::Kind;
using Words = std::vector<std::pair<std::string, long>>;

// Keeps the fallback as a bare pointer, so pass a string literal or other text that outlives the
// table.
LayoutField Field(const char* name, Kind kind, int bytes, const char* fallback) {
  LayoutField f;
  f.name = name;
  f.kind = kind;
  f.bytes = bytes;
  f.fallback = fallback;
  return f;
}
LayoutField Numbers(const char* name, int bytes, long min, long max, const char* fallback,
                    int count = 1) {
  LayoutField f = Field(name, Kind::kNumbers, bytes, fallback);
  f.count = count;
  f.min = min;
  f.max = max;
  return f;
}
LayoutField U8(const char* name, const char* fallback = "0") {
  return Numbers(name, 1, 0, 255, fallback);
}
LayoutField Bool(const char* name) { return Numbers(name, 1, 0, 1, "0"); }
LayoutField S16(const char* name, const char* fallback = "0") {
  return Numbers(name, 2, -32768, 32767, fallback);
}
LayoutField S32(const char* name) { return Numbers(name, 4, INT32_MIN, INT32_MAX, "0"); }
LayoutField Id(const char* name) { return Field(name, Kind::kId, 4, "0"); }
// Has no fallback, so an object that leaves this field out fails to compile.
LayoutField Code(const char* name) { return Field(name, Kind::kCode, 4, nullptr); }
LayoutField Text(const char* name) { return Field(name, Kind::kText, 0, "\"\""); }
// The byte for a given word may be the smaller one: "hidden" stores 0 when it is there and 1 when
// it is not.
LayoutField Flag(const char* name, uint8_t given, uint8_t absent) {
  LayoutField f = Field(name, Kind::kFlag, 1, nullptr);
  f.given = given;
  f.absent = absent;
  return f;
}
LayoutField Word(const char* name, int bytes, Words words, const char* fallback) {
  LayoutField f = Field(name, Kind::kWord, bytes, fallback);
  f.words = std::move(words);
  return f;
}
// The null fallback does not make this field required: its bits start at 0, and that is stored
// when no word is given.
LayoutField Bits(const char* name, int bytes, Words words) {
  LayoutField f = Field(name, Kind::kBits, bytes, nullptr);
  f.words = std::move(words);
  return f;
}
// Borrows the range and fallback of a number field; the changed kind makes the compiler convert
// width and height to bottom and right.
LayoutField Bounds(const char* name) {
  LayoutField f = Numbers(name, 2, -32768, 32767, "0 0 0 0", 4);
  f.kind = Kind::kBounds;
  return f;
}

// The data groups of the framework's base classes (framework/LayoutStream.h).
struct FieldGroup {
  using Aliases = std::vector<std::pair<std::string, std::vector<std::string>>>;
  FieldGroup(std::vector<LayoutField> f, Aliases a = {})
      : fields(std::move(f)), aliases(std::move(a)) {}
  std::vector<LayoutField> fields;
  Aliases aliases;
};

// The alias follows the source's order, not the stream's: "frame 10 20 80 24" gives left 10, top
// 20, width 80 and height 24, yet width and height are stored well before left and top.
const FieldGroup kPane{
    {Id("id"), Numbers("width", 2, 0, 32767, "0"), Numbers("height", 2, 0, 32767, "0"),
     Flag("hidden", 0, 1), Flag("disabled", 0, 1), Numbers("bind", 1, 0, 1, "0 0 0 0", 4),
     S32("left"), S32("top"), Id("user")},
    {{"frame", {"left", "top", "width", "height"}}}};
const FieldGroup kView{{Numbers("image", 4, INT32_MIN, INT32_MAX, "0 0", 2),
                        Numbers("scroll", 4, INT32_MIN, INT32_MAX, "0 0", 2),
                        Numbers("unit", 2, -32768, 32767, "1 1", 2)}};
// Here "frame" is a single field, not an alias: "frame 20 40 200 100" is stored as top 40, left
// 20, bottom 140, right 220.
const FieldGroup kWindow{
    {Text("title"), Bounds("frame"),
     Word("layer", 1, {{"regular", 0}, {"modal", 1}, {"floating", 2}}, "regular"),
     Bits("attributes", 4, {{"closebox", 1}, {"resizable", 2}, {"menubar", 4}, {"popup", 8}}),
     Numbers("minSize", 2, 0, 32767, "64 32", 2),
     Numbers("maxSize", 2, 0, 32767, "32767 32767", 2)}};
const FieldGroup kDialog{{Id("default"), Id("cancel")}};
const FieldGroup kControl{
    {Id("message"), S32("value"), S32("minimum"), S32("maximum"), Text("title"), Id("refCon")}};
const FieldGroup kTraits{
    {S16("font"), Numbers("size", 2, 0, 32767, "12"), U8("face"),
     Word("justification", 1, {{"left", 0}, {"center", 1}, {"right", -1}}, "left"),
     Numbers("color", 2, 0, 65535, "0 0 0", 3)}};

// The data of the program's own base classes.
const FieldGroup kEditField{{Text("text"), S16("maxChars", nullptr)}};
const FieldGroup kGraphic{{Code("graphics"), S16("normal"), S16("pushed")}};
const FieldGroup kMButton{
    {Bool("toggle"), Bool("broadcastOnPress"), S16("firstIcon"), S16("secondIcon"), S16("offset")}};
const FieldGroup kLinkedMenu{{S16("menu"), S16("linkedPane")}};
const FieldGroup kScroller{{S16("hLeftIndent", "-1"), S16("hRightIndent"), S16("vTopIndent", "-1"),
                            S16("vBottomIndent"), Id("scrollingView")}};
const FieldGroup kText{{Text("text")}};
const FieldGroup kTable{{S16("rowHeight", "16"), S16("colWidth"), S16("columns", "1")}};
const FieldGroup kThreeDPanel{{Numbers("grays", 1, 0, 255, "0 0 0", 3), U8("byte"), S16("value")}};
const FieldGroup kKeyFilter{{Word("keyFilter", 1, {{"none", 0}, {"integer", 1}}, "none")}};

// A group with some fields named for what they mean to one class.
FieldGroup Renamed(FieldGroup group, const std::map<std::string, std::string>& names) {
  // The group is a copy, so the shared original keeps its names. Aliases are not changed, so a
  // field that an alias lists must not be renamed here.
  for (LayoutField& f : group.fields)
    if (names.count(f.name)) f.name = names.at(f.name);
  return group;
}
const FieldGroup kPopupControl = Renamed(kControl, {{"minimum", "menu"}});

// The array type admits only literals of four characters, and the first becomes the top byte:
// "ABCD" gives 0x41424344.
constexpr uint32_t Id4(const char (&s)[5]) {
  return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 |
         uint32_t(uint8_t(s[2])) << 8 | uint32_t(uint8_t(s[3]));
}

LayoutClass Class(const char* name, const char (&id)[5], std::vector<FieldGroup> groups) {
  LayoutClass c;
  c.name = name;
  c.id = Id4(id);
  // The order of the groups is the order of the stored data, so it must match the order in which
  // the class's constructor reads them.
  for (FieldGroup& g : groups) {
    c.fields.insert(c.fields.end(), g.fields.begin(), g.fields.end());
    c.aliases.insert(c.aliases.end(), g.aliases.begin(), g.aliases.end());
  }
  return c;
}

std::vector<LayoutClass> MakeClasses() {
  return {
#define LAYOUT_CLASS(T, id, make, ...) Class(#T, id, {__VA_ARGS__}),
#include "resources/LayoutClassTable.def"
  };
}

}  // namespace

const std::vector<LayoutClass>& LayoutClasses() {
  // Built on the first call, which must come after the group constants above are initialized, so
  // not from another file's static initializer.
  static const std::vector<LayoutClass> classes = MakeClasses();
  return classes;
}

const LayoutClass* FindLayoutClass(const std::string& name) {
  for (const LayoutClass& c : LayoutClasses())
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace rescomp
