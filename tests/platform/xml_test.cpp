/*
 * Parses short XML texts and checks which attributes can be looked up afterwards, and which texts
 * give no record at all.
 */
#include "platform/data/xml.h"

#include <gmock/gmock.h>

namespace pellorin {
namespace {

TEST(Xml, GivesTheAttributesOfTheFirstChildWithAName) {
    const XmlRecord record = XmlRecord::parse("\xEF\xBB\xBF"
                                              R"(<?xml version="1.0"?>
        <data own="root">
            <!-- <game link="comment"/> -->
            <game link="a?b=1&amp;c=&#233;"><icon size="9"/></game>
            <game link="second" title="Second"/>
        </data>)")
                                 .value();
    // The commented-out game is passed over, and references are decoded: &amp; becomes & and
    // &#233; becomes é.
    EXPECT_EQ(record.attribute("game", "link"), "a?b=1&c=é");
    EXPECT_EQ(record.attribute("game", "title"), "");
    // Only direct children of the root are searched: icon is a grandchild, and data is the root
    // itself.
    EXPECT_EQ(record.attribute("icon", "size"), "");
    EXPECT_EQ(record.attribute("data", "own"), "");
}

TEST(Xml, RefusesWhatIsNotWellFormed) {
    for (const char* text : {"", "Not found", "<a><b c='1'/>", "<a><b></a>", "<a><b c=1/></a>"})
        EXPECT_FALSE(XmlRecord::parse(text)) << text;
}

TEST(Xml, DeclaredEntitiesAreNotExpanded) {
    const auto record = XmlRecord::parse(
        R"(<!DOCTYPE a [<!ENTITY x SYSTEM "file:///etc/passwd"><!ENTITY y "yy">]>
           <a><b c="&x;&y;"/></a>)");
    // The references stay as written, with neither the file nor yy put in.
    EXPECT_EQ(record.value().attribute("b", "c"), "&x;&y;");
}

} // namespace
} // namespace pellorin
