/*
 * Checks the reading and writing of AMF3 records against bytes written out in hexadecimal. Most
 * cases spell out a single value, which holding wraps in an object before readRecord takes it.
 * Sound input must give the expected values or come back from writeRecord with the expected bytes,
 * while broken, cut or excessive input must give no record. The wrapping object takes object
 * number 0 and its key string number 0, so references inside a value count on from there.
 */
#include "platform/data/amf3.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>
#include <sstream>

namespace pellorin {
namespace {

using testing::ElementsAre;

/// Bytes in hexadecimal; a word that starts with an apostrophe is text.
Bytes bytes(const std::string& notation) {
    // Words are parted by white space, so text cannot contain any. The notation 06 05 '12 gives
    // four bytes, the last two being the characters 1 and 2.
    Bytes result;
    std::istringstream words(notation);
    for (std::string word; words >> word;) {
        if (word[0] == '\'')
            result.insert(result.end(), word.begin() + 1, word.end());
        else
            result.push_back(std::stoi(word, nullptr, 16));
    }
    return result;
}

/// An anonymous dynamic object with the one member "v".
Bytes holding(const std::string& value) {
    return bytes("0A 0B 01 03 'v " + value + " 01");
}

// The space after each copy keeps the bytes of neighbouring copies apart as words.
std::string repeated(const std::string& notation, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += notation + ' ';
    return result;
}

/// As another encoder would write it, with sealed members and every kind of reference.
const Bytes withReferences =
    bytes("0A 0B 01"                                     // Object 0, traits 0.
          " 0B 'first  0A 23 09 'Door 09 'name 09 'open" // Object 1, traits 1: two sealed members.
          "            06 07 'oak  03"                   // "oak" is string 4.
          " 0D 'second 0A 05  06 08  02"                 // Object 2, of traits 1; string 4.
          " 09 'same   0A 02"                            // Object 1.
          " 09 'list   09 05 01  04 07  0A 04"           // Object 3, holding object 2.
          " 04         09 06"                            // Named by string 2; object 3.
          " 01");

// The file's two mentions of one object must give the very same object, not an equal one.
TEST(Amf3, FollowsStringTraitAndObjectReferences) {
    const Record read = readRecord(withReferences).value();
    EXPECT_TRUE(read.get("same").record()->isSameAs(*read.get("first").record()));

    // The same checks run on the record as read and on its rewritten form, so the references the
    // writer makes are tested too. The keys come back sorted, not in the order of the file.
    for (const Record& record : {read, readRecord(writeRecord(read)).value()}) {
        ASSERT_THAT(record.keys(), ElementsAre("first", "list", "name", "same", "second"));
        const Record second = *record.get("second").record();
        EXPECT_EQ(second.className(), "Door");
        EXPECT_EQ(second.get("name").toText(), "oak");
        EXPECT_EQ(second.get("open").toText(), "false");
        EXPECT_TRUE(record.get("same").record()->get("open").isTrue());
        const List list = *record.get("name").list();
        ASSERT_EQ(list.size(), 2);
        EXPECT_EQ(list[0].toInt(), 7);
        EXPECT_EQ(list[1].record()->get("open").toText(), "false");
    }
}

// The cases sit on both sides of each length: 127 takes one byte after the marker and 128 takes
// two. Whole numbers from -268435456 to 268435455 use the integer form; those beyond, and
// fractions, are written as doubles.
TEST(Amf3, NumbersAreReadAndWrittenInBothForms) {
    const std::pair<double, std::string> cases[]{
        {0, "04 00"},
        {127, "04 7F"},
        {128, "04 81 00"},
        {16'383, "04 FF 7F"},
        {16'384, "04 81 80 00"},
        {2'097'151, "04 FF FF 7F"},
        {2'097'152, "04 80 C0 80 00"},
        {268'435'455, "04 BF FF FF FF"},
        {-1, "04 FF FF FF FF"},
        {-268'435'456, "04 C0 80 80 00"},
        {268'435'456, "05 41 B0 00 00 00 00 00 00"},
        {-268'435'457, "05 C1 B0 00 00 01 00 00 00"},
        {1.5, "05 3F F8 00 00 00 00 00 00"},
    };
    for (const auto& [number, encoding] : cases) {
        SCOPED_TRACE(encoding);
        EXPECT_EQ(readRecord(holding(encoding)).value().get("v").toNumber(), number);
        Record record;
        // The number is set as a double even when it is whole, so the writer must choose the form
        // by value and not by type.
        record.set("v", number);
        EXPECT_EQ(writeRecord(record), holding(encoding));
    }
}

// Text is parsed, null and not-a-number become 0, and a number too large is held at INT_MAX
// instead of overflowing.
TEST(Amf3, AnyValueCanBeTakenAsAnInteger) {
    const std::pair<int, std::string> cases[]{
        {9, "05 40 22 00 00 00 00 00 00"},
        {0, "05 7F F8 00 00 00 00 00 00"},       // Not a number.
        {INT_MAX, "05 7F E0 00 00 00 00 00 00"}, // 2 to the 1023rd.
        {12, "06 05 '12"},
        {0, "01"},
    };
    for (const auto& [number, encoding] : cases)
        EXPECT_EQ(readRecord(holding(encoding)).value().get("v").toInt(), number) << encoding;
}

// Each encoding must come back byte for byte, and the truncation test cuts the same ones short.
// Negative zero is here because it compares equal to 0 and would lose its sign if written as an
// integer.
const std::pair<const char*, std::string> unknownKinds[]{
    {"undefined", "00"},
    {"null", "01"},
    {"negative zero", "05 80 00 00 00 00 00 00 00"},
    {"infinity", "05 7F F0 00 00 00 00 00 00"},
    {"XML document", "07 09 '<a/>"},
    {"date", "08 01 42 7A 31 85 C5 00 00 00"},
    {"array with named members", "09 03 03 'k 03 01 04 05"},
    {"XML", "0B 09 '<a/>"},
    {"byte array", "0C 07 00 FF 01"},
    {"vector of int", "0D 03 00 FF FF FF FE"},
    {"vector of uint", "0E 03 01 00 00 00 02"},
    {"vector of double", "0F 03 00 3F F8 00 00 00 00 00 00"},
    {"vector of objects", "10 05 00 03 '* 04 01 06 03 'x"},
    {"dictionary", "11 03 00 06 03 'k 04 02"},
};

TEST(Amf3, KindsThatTheGameDoesNotKnowSurvive) {
    for (const auto& [kind, encoding] : unknownKinds) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(writeRecord(readRecord(holding(encoding)).value()), holding(encoding));
    }
}

// The vector refers back to the string z and to the byte array stored under that key.
TEST(Amf3, ReferencesInsideUnknownKindsSurviveANewOrderOfKeys) {
    Record record =
        readRecord(bytes("0A 0B 01 03 'z 0C 03 FF  03 'v 10 05 00 00 0C 02 06 00  01")).value();
    // The new key sorts first and z now comes last, so the old reference numbers would point to
    // the wrong things. The expected bytes therefore spell out the string and the byte array in
    // full at each use.
    record.set("a", true);
    EXPECT_EQ(
        writeRecord(record),
        bytes("0A 0B 01 03 'a 03  03 'v 10 05 00 03 'z 0C 03 FF 06 03 'z  03 'z 0C 03 FF 01"));
}

TEST(Amf3, EveryTruncationIsRefused) {
    std::vector<Bytes> files{withReferences};
    for (const auto& [kind, encoding] : unknownKinds)
        files.push_back(holding(encoding));
    // Tries every proper prefix, from the empty file to the one that lacks just its last byte.
    for (const Bytes& file : files)
        for (auto end = file.begin(); end != file.end(); ++end)
            EXPECT_FALSE(readRecord(Bytes(file.begin(), end)));
}

// The references point one past what has been read, and the lengths claim more than the file
// holds. The two deep cases are otherwise well formed: the 100'001 closing bytes are one null and
// an end mark for each object, so it is the depth that must be refused before recursion exhausts
// the stack.
TEST(Amf3, MalformedInputIsRefused) {
    const std::pair<const char*, Bytes> cases[]{
        {"not an object", bytes("09 01 01")},
        {"unknown marker", holding("12 01")},
        {"externalisable object", holding("0A 07 03 'X")},
        {"string reference", holding("06 02")},
        {"traits reference", holding("0A 05")},
        {"object reference", holding("0A 02")},
        {"length of a string", holding("06 FF FF FF FF 'abc")},
        {"length of an array", holding("09 FF FF FF FF 01 00")},
        {"count of sealed members", holding("0A FF FF FF F3 01")},
        {"length of a byte array", holding("0C FF FF FF FF")},
        {"length of a vector", holding("0F FF FF FF FF 00")},
        {"length of a dictionary", holding("11 FF FF FF FF 00")},
        {"deep arrays", holding(repeated("09 03 01", 100'000) + "00")},
        {"deep objects", holding(repeated("0A 01 00", 100'000) + repeated("01", 100'001))},
    };
    for (const auto& [what, file] : cases)
        EXPECT_FALSE(readRecord(file)) << what;
}

// Keeps the depth limit from being set so low that sound files are refused.
TEST(Amf3, NestingWithinTheLimitSurvives) {
    const Bytes file = holding(repeated("09 03 01", 30) + "03");
    EXPECT_EQ(writeRecord(readRecord(file).value()), file);
}

// A reference to an object that is still being read would make it contain itself. It becomes
// undefined, both when the outer object holds itself and when an array does.
TEST(Amf3, ACycleIsCut) {
    EXPECT_EQ(writeRecord(readRecord(holding("0A 00")).value()), holding("00"));
    EXPECT_EQ(writeRecord(readRecord(holding("09 03 01 09 02")).value()), holding("09 03 01 00"));
}

// A small file can stand for a huge tree, so what the references unfold to has to be limited, and
// not just the size of the file.
TEST(Amf3, ReferencesCannotUnfoldWithoutBound) {
    // A list of objects, in which every member of each is the object before it.
    const auto chain = [](int length, std::string_view keys) {
        // The wrapping object is number 0 and the list number 1, so the list's first object is
        // number 2, which is where the loop starts. A length of 2 with the key a gives a second
        // object whose a is reference 04, object 2.
        std::string list = fmt::format("09 {:X} 01 0A 01 01", length * 2 + 1);
        for (int previous = 2; previous <= length; ++previous) {
            list += " 0A 01";
            for (const char key : keys)
                list += fmt::format(" 03 '{} 0A {:X}", key, previous * 2);
            list += " 01";
        }
        return holding(list);
    };
    // With four keys, each object unfolds to one more than four times the one before: 1, 5, 21,
    // 85, 341. At 25 objects that passes 300 trillion, while a single key only adds one level each
    // time.
    EXPECT_TRUE(readRecord(chain(5, "abcd")));
    EXPECT_FALSE(readRecord(chain(25, "abcd"))) << "too wide";
    EXPECT_TRUE(readRecord(chain(25, "a")));
    EXPECT_FALSE(readRecord(chain(50, "a"))) << "too deep";

    // 8191 times a string of 8191 bytes.
    EXPECT_FALSE(readRecord(
        holding("09 FF 7F 01 06 FF 7F '" + std::string(8191, 'x') + repeated(" 06 02", 8190))));
}

} // namespace
} // namespace pellorin
