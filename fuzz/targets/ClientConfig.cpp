/*
 * Hands each input as text to ClientConfig::Apply, with the engine's bare world set up and no
 * content or servers.
 */
#include "assets/ClientConfig.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/LiveClient.h"

namespace orvex {

// The operators' switches from the content server, which the start-up applies before anything else.
FUZZ_TARGET(ClientConfig)
{
    // Only the first call builds the world; later inputs share it.
    fuzz::BareWorld();
    ClientConfig::Apply(AsText(input));
}

// The first seed covers many switches with strings, lists, numbers and booleans. The second puts a
// section for another platform first, and gives "open_shop_item_max" the text "many" where the
// first has 100, so that mismatched types are tried from the start.
FUZZ_SEEDS(ClientConfig)
{
    return {
        ToBytes(R"({"android": {"latest_version": "1.0.5", "bundle_url": [{"version": "1.0.5", "url":
"http://127.0.0.1:8480/Android"}], "use_trail_effect": ["1.0.5"], "not_use_facebook": ["1.0.4"], "show_error": [],
"popup_package_cooltime_min": 30, "popup_package_skip_when_ad_quest": true, "use_withdrawal": ["1.0.5"],
"withdrawal_link": "http://127.0.0.1/withdraw", "prob_guide_link_eng": "http://127.0.0.1/eng",
"use_lvl_achv_reward_event": ["1.0.5"], "achv_reward_event_start_time": "2027-01-01 00:00:00",
"achv_reward_event_end_time": "2027-02-01 00:00:00", "dim_war_end_play_start_time": "2027-01-10 00:00:00",
"use_limit_open_shop": true, "open_shop_item_max": 100, "daily_gacha_ad_watch_limit_count": 6,
"gacha_ad_watch_reward_cooltime": 1800, "not_use_crc": ["1.0.5"]}})"),
        ToBytes(R"({"ios": {"latest_version": "9.9.9"}, "android": {"open_shop_item_max": "many"}})"),
    };
}

} // namespace orvex
