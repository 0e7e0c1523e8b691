/*
 * Checks the text of the purchase question for products with different grants, from plain coins to
 * an unknown number.
 */
#include "desktop/app/PurchaseDialog.h"

#include <gtest/gtest.h>

namespace {

// The question says what the product grants and that nothing is paid.
TEST(PurchaseDialog, QuestionNamesTheGrantAndThatNoMoneyIsInvolved) {
    struct Case {
        int product;
        const char* contents;
    };
    // The cases cover how the parts are joined: commas between them and "and" before the last, as
    // in product 13 with its four parts. Product 42 must still give a readable question.
    for (Case c : {Case{1, "grant: 150 coins?"}, Case{3, "grant: 1000 coins and no more ads?"},
                   Case{10, "grant: 1000 coins, 3 of each of the six boosters and no more ads?"},
                   Case{13, "grant: 125 coins, 2 jokers, full lives and no more ads?"},
                   Case{14, "grant: the coins in the piggy bank?"},
                   Case{15, "grant: 2 of each of the six boosters, full lives and no more ads?"},
                   Case{42, "grant: nothing (the game knows no such product)?"}}) {
        const std::string question = desktop::purchaseQuestion(c.product);
        // The question is printed on failure, which shows the wording that did not match.
        EXPECT_NE(question.find("no money is involved"), std::string::npos) << question;
        EXPECT_NE(question.find("product " + std::to_string(c.product) + " for the game to " + c.contents),
                  std::string::npos)
            << question;
    }
}

} // namespace
