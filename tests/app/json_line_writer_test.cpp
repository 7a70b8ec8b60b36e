#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/json_line_writer.h"

namespace {

using app::JsonLineWriter;
using nlohmann::json;

std::string AsTheLibraryWritesIt(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// Tools read the trace with the JSON library: every value must come out as its `dump()` writes
// it, or a number read back changes kind (1.0 against 1) or a log line quoting a data file breaks.
TEST(JsonLineWriterTest, NumbersComeOutAsTheJsonLibraryWritesThem) {
    const std::vector<double> numbers = {0.0, -0.0, 1.0, -2.5, 0.1, 1e-5, 1e-4, 123456789012345.0, 1e16, 1e300, 4.4f, 0.74f, 1.0 / 3.0,
                                         std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()};
    for (const double number : numbers) {
        JsonLineWriter out;
        out.Number(number);
        EXPECT_EQ(out.text(), AsTheLibraryWritesIt(number)) << number;
    }
    for (const double notANumber : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        JsonLineWriter out;
        out.Number(notANumber);
        EXPECT_EQ(out.text(), "null");
    }
    JsonLineWriter out;
    out.Int(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(out.text(), AsTheLibraryWritesIt(std::numeric_limits<int64_t>::min()));
}

TEST(JsonLineWriterTest, TextIsEscapedAsTheJsonLibraryDoesAndBytesThatAreNotUtf8AreReplaced) {
    const std::vector<std::string> texts = {"",           "Beetle",         "say \"hi\"",     "back\\slash",   "tab\there\nline",
                                            "\x01\x1f\x7f", "caf\xc3\xa9 \xe2\x82\xac", "bad \xff byte", "cut \xe2\x82", "/slash/"};
    for (const std::string& text : texts) {
        JsonLineWriter out;
        out.BeginObject();
        out.Key(text);
        out.String(text);
        out.EndObject();
        EXPECT_EQ(out.text(), AsTheLibraryWritesIt(json::object({{text, text}}))) << text;
    }
    EXPECT_EQ(app::PreparedKey("say \"hi\"").text, "\"say \\\"hi\\\"\":");
}

TEST(JsonLineWriterTest, NestedValuesAreSeparatedAndEachLineStandsAlone) {
    JsonLineWriter out;
    for (int line = 0; line < 2; ++line) {
        out.BeginObject();
        out.Key("empty");
        out.BeginObject();
        out.EndObject();
        out.Key(app::PreparedKey("list"));
        out.BeginArray();
        out.Bool(true);
        out.Null();
        out.BeginArray();
        out.EndArray();
        out.Int(line);
        out.EndArray();
        out.EndObject();
        out.EndLine();
    }
    EXPECT_EQ(out.text(), "{\"empty\":{},\"list\":[true,null,[],0]}\n{\"empty\":{},\"list\":[true,null,[],1]}\n");
}

} // namespace
