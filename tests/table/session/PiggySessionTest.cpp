// The piggy bank bought while the table's coin shop is open: its success
// dialog comes up over the shop, where touches and the keyboard reach it.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "host/HostBridge.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::json;

class PiggySession : public ::testing::Test {
protected:
    void TearDown() override { resetHostBridge(); }

    json query(const std::string& line) {
        const std::string answer = interpreter.execute(line);
        json value = json::parse(answer.empty() ? "null" : answer);
        EXPECT_FALSE(value.is_object() && value.contains("error")) << line << " → " << answer;
        return value;
    }

    DriverSession session{DriverSession::Options{}};
    CommandInterpreter interpreter{session};
};

TEST_F(PiggySession, SuccessDialogOverTheOpenShopTakesTouchesAndKeys) {
    query("launch");
    for (const std::string via : {"touch", "keys"}) {
        SCOPED_TRACE(via);
        query("open-level 6");
        query("settle");
        query("set-int gold 100");
        query("set-int biggyBankGoldNum 700");
        query("shop-open coins");
        query("host bought 14");
        query("wait 1.5");
        ASSERT_EQ(query("piggy")["success"]["page"], 1);
        ASSERT_EQ(query("windows")["open"].back(), "GamePiggyBankSuccessLayer");
        if (via == "touch") {
            query("tap btn_piggy");
        } else {
            query("key tab");
            query("key enter");
        }
        query("frames 2");
        EXPECT_EQ(query("piggy")["success"]["page"], 2) << "the break-open button was reached";
        EXPECT_EQ(query("get-int gold 0")["value"], 800);
        query("wait 4");
        query("tap btn_close"); // the shop's page closes; the table takes touches again
        EXPECT_EQ(query("windows")["open"], json::array());
    }
}

} // namespace
