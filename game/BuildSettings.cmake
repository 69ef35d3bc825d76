# Service identifiers and web addresses. Each is a cache variable HAF_<NAME>, and settings::<NAME> in
# "game/BuildSettings.hpp".

set(declarations "")
macro(haf_setting name default description)
    set(HAF_${name} "${default}" CACHE STRING "${description}")
    string(APPEND declarations "constexpr const char* ${name} = R\"(${HAF_${name}})\";\n")
endmacro()

haf_setting(GAME_URL "https://hurlafossil.example" "The game's web page, added to share texts")
haf_setting(MAKER_URL "" "The maker's web site; empty opens the bundled credits page")
haf_setting(CREDITS_URL "" "Where the credits link leads; empty opens the bundled credits page")
haf_setting(LICENCES_URL "" "Where the licences link leads; empty opens the bundled credits page")

haf_setting(LEADERBOARD_ID "local-board-scores" "The games service's id of the leaderboard")
haf_setting(ACH_FIRST_SET_ID "local-ach-firstset" "The games service's id of an achievement")
foreach(percent 050 080 100)
    math(EXPR plain ${percent})
    haf_setting(ACH_${plain}_PERCENT_ID "local-ach-owned${percent}" "The games service's id of an achievement")
endforeach()
foreach(score 100 200 300 400 500)
    haf_setting(ACH_SCORE_${score}_ID "local-ach-score${score}" "The games service's id of an achievement")
endforeach()

haf_setting(ADVERT_APP_KEY "00000000" "The advert service's application key")
haf_setting(ADVERT_INTERSTITIAL_UNIT "" "The advert network's unit id for interstitials")
haf_setting(ADVERT_VIDEO_UNIT "" "The advert network's unit id for videos")

haf_setting(ANALYTICS_ENDPOINT "" "Where analytics hits are posted; empty sends nothing")
haf_setting(ANALYTICS_TRACKING_ID "" "The analytics property; empty sends nothing")

haf_setting(STORE_ID "" "The game's id in the store that asks for ratings")
haf_setting(PUSH_APPLICATION_ID "" "The push service's application id")
haf_setting(PUSH_SENDER_NUMBER "" "The push service's sender project number")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/game/BuildSettings.hpp @ONLY CONTENT
     "#pragma once\n\nnamespace com::marrowjet::haf::settings {\n\n@declarations@\n}\n")
target_include_directories(game PUBLIC ${PROJECT_BINARY_DIR}/generated)
