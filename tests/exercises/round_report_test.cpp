// A finished round as the JSON document that the learning platform and the
// result file beside a desktop picture receive: every task with the pupil's
// answer, the right one and the verdict, texts in UTF-8 and escaped.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "exercises/round_report.h"
#include "gfx/cp437.h"

namespace {

using exercises::Kind;

// Feeds hand-built rounds to roundReportJson and parses the resulting text with nlohmann::json, so
// a test fails on text that is not valid JSON as well as on a wrong value. The helper fills in
// just the fields a report test needs. It takes the verdict from its caller instead of checking
// the typed answer, and gives each task the same 12.345 seconds.
exercises::TaskResult answered(std::string id, std::string prompt, exercises::AnswerForm form,
                               std::string right, std::string typed, bool correct) {
    exercises::TaskResult t;
    t.task.id = std::move(id);
    t.task.prompt = std::move(prompt);
    t.task.answer.form = form;
    t.task.rightText = std::move(right);
    t.answer = std::move(typed);
    t.right = correct;
    t.seconds = 12.345;
    return t;
}

TEST(RoundReport, HoldsTheRoundAndEveryTaskAsValidJson) {
    exercises::RoundResult r;
    r.kind = Kind::Parity;
    r.level = 2;
    r.roundNumber = 42;
    // The closing backslash is the hard case: written unescaped, it would swallow the quote that
    // ends the JSON string. The name goes in as CP437 and is expected back in UTF-8.
    r.pupilName = "Jürgen \"Jo\" Groß\\"_cp;
    r.seconds = 125.5;
    r.tasks = {
        answered("parity/frame-75", "Rahmen 1001011 0: Fehler erkannt?",
                 exercises::AnswerForm::YesNo, "n", "n", true),
        answered("parity/frame-97", "Rahmen 1100001 0: Fehler erkannt?",
                 exercises::AnswerForm::YesNo, "j", "n", false),
        answered("dec-dual/12", "12 = ? (dual)", exercises::AnswerForm::Dual, "1100", "1100", true),
    };

    // parse throws on invalid text, which fails the test before any value is compared.
    const auto json = nlohmann::json::parse(exercises::roundReportJson(r));
    EXPECT_EQ(json["kind"], "parity");
    EXPECT_EQ(json["link"], "paritaet");
    EXPECT_EQ(json["level"], 2);
    EXPECT_EQ(json["round"], 42);
    EXPECT_EQ(json["name"], "Jürgen \"Jo\" Groß\\");
    // Two of the three tasks carry a true verdict.
    EXPECT_EQ(json["right"], 2);
    EXPECT_EQ(json["total"], 3);
    EXPECT_DOUBLE_EQ(json["seconds"].get<double>(), 125.5);
    ASSERT_EQ(json["tasks"].size(), 3u);
    const auto& wrong = json["tasks"][1];
    EXPECT_EQ(wrong["id"], "parity/frame-97");
    EXPECT_EQ(wrong["type"], "true-false");
    EXPECT_EQ(wrong["answer"], "n");
    EXPECT_EQ(wrong["expected"], "j");
    EXPECT_EQ(wrong["correct"], false);
    // 12.345 comes out as 12.35, so task times are rounded to two decimals.
    EXPECT_DOUBLE_EQ(wrong["seconds"].get<double>(), 12.35);
    EXPECT_EQ(json["tasks"][2]["type"], "fill-in");
    EXPECT_EQ(json["tasks"][2]["prompt"], "12 = ? (dual)");
}

TEST(RoundReport, ControlCharactersInATypedAnswerStayInsideTheirString) {
    exercises::RoundResult r;
    r.tasks = {answered("dec-dual/1", "1 = ? (dual)", exercises::AnswerForm::Dual, "1",
                        std::string("1\n\t\x01", 4), false)};
    const auto json = nlohmann::json::parse(exercises::roundReportJson(r));
    // The expected text takes the same way through toUtf8, so the test does not fix how control
    // characters are mapped, only that escaping and parsing keep them.
    EXPECT_EQ(json["tasks"][0]["answer"], cp437::toUtf8(std::string("1\n\t\x01", 4)));
    // A round without a name still writes the key, with an empty string.
    EXPECT_EQ(json["name"], "");
    EXPECT_EQ(json["total"], 1);
}

}  // namespace
