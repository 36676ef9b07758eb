/*
 * Supplies the small set of configuration tables that the player tests load before starting the
 * model. The tables refer to each other by id: levels, tasks, suits and egg stages name rows of
 * the award table, and an award's param names the item, skin, trail or piece it grants. The tests
 * assert exact amounts taken from these rows, so changing a number here means changing the
 * expectations that derive from it. The function is inline because several test sources include
 * this header.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

// Small configuration tables for the player rules, as (file name, JSON text).
inline std::vector<std::pair<std::string, std::string>> PlayerTables() {
    // Some rows exist for an edge case and should keep their shape. Level 1 has an award that a
    // win must not pay, levels 2 and 6 have lvAward 0, and of the loop rows 3 to 6 just 3 and 6
    // have a loopLvAward. Each task group sums to one feather total, 3 x 10 = 30 for group 1 and 3
    // x 15 = 45 for group 2. The clothesAward pairs hold a running egg total and an award id. The
    // "public" entry must remain last, because a test replaces it through back().
    return {
        {"award", R"({"award": {
            "1": {"awardId": 1, "name": "金币", "type": 1, "param": 1, "num": 50},
            "2": {"awardId": 2, "name": "灰鹅", "type": 2, "param": 2003, "num": 1},
            "3": {"awardId": 3, "name": "彩虹", "type": 3, "param": 3002, "num": 1},
            "4": {"awardId": 4, "name": "厨师帽", "type": 4, "param": 103, "num": 1},
            "5": {"awardId": 5, "name": "转向道具", "type": 6, "param": 2, "num": 2},
            "6": {"awardId": 6, "name": "挑战币", "type": 22, "param": 0, "num": 5},
            "7": {"awardId": 7, "name": "挑战次数", "type": 23, "param": 0, "num": 2},
            "8": {"awardId": 8, "name": "免广告券", "type": 9, "param": 5, "num": 1},
            "9": {"awardId": 9, "name": "金币", "type": 1, "param": 1, "num": 100},
            "10": {"awardId": 10, "name": "厨师服", "type": 4, "param": 203, "num": 1},
            "11": {"awardId": 11, "name": "移除道具", "type": 7, "param": 3, "num": 1},
            "12": {"awardId": 12, "name": "背景", "type": 5, "param": 7, "num": 1},
            "13": {"awardId": 13, "name": "刷新道具", "type": 8, "param": 4, "num": 3},
            "14": {"awardId": 14, "name": "鹅毛", "type": 20, "param": 6, "num": 4}
        }})"},
        {"level", R"({"level": {
            "1": {"level": 1, "lvAward": 1},
            "2": {"level": 2, "lvAward": 0},
            "3": {"level": 3, "lvAward": 5, "loopLvAward": 11},
            "4": {"level": 4, "lvAward": 1},
            "5": {"level": 5, "lvAward": 9},
            "6": {"level": 6, "lvAward": 0, "loopLvAward": 13}
        }})"},
        {"bg", R"({"bg": {
            "1": {"bgId": 1, "unlockLv": 0},
            "2": {"bgId": 2, "unlockLv": 5},
            "3": {"bgId": 3, "unlockLv": 9}
        }})"},
        {"clothes", R"({"clothes": {
            "101": {"clothesId": 101, "name": "无帽子", "part": 1, "isBasic": 1, "islook": 0, "eggNum": 0},
            "103": {"clothesId": 103, "name": "厨师帽", "part": 1, "isBasic": 0, "islook": 1, "eggNum": 3},
            "201": {"clothesId": 201, "name": "白衣", "part": 2, "isBasic": 1, "islook": 0},
            "202": {"clothesId": 202, "name": "白衣二", "part": 2, "isBasic": 1, "islook": 0},
            "203": {"clothesId": 203, "name": "厨师服", "part": 2, "isBasic": 0, "islook": 1, "eggNum": 4},
            "301": {"clothesId": 301, "part": 3, "isBasic": 1},
            "401": {"clothesId": 401, "part": 4, "isBasic": 1},
            "501": {"clothesId": 501, "part": 5, "isBasic": 1},
            "601": {"clothesId": 601, "part": 6, "isBasic": 1}
        }})"},
        {"suit", R"({"suit": {
            "1": {"suitId": 1, "name": "厨师套装", "islook": 1, "param": [103, 203], "collectAward": 9}
        }})"},
        {"animal", R"({"animal": {
            "2001": {"animalId": 2001, "name": "大白鹅", "isBasic": 1},
            "2002": {"animalId": 2002, "name": "小黄鸭", "isBasic": 0},
            "2003": {"animalId": 2003, "name": "灰鹅", "isBasic": 0},
            "2004": {"animalId": 2004, "name": " ", "isBasic": 0}
        }})"},
        {"trailing", R"({"trailing": {
            "3001": {"trailingId": 3001, "name": "水流", "isBasic": 1},
            "3002": {"trailingId": 3002, "name": "彩虹", "isBasic": 0}
        }})"},
        {"task", R"({"task": {
            "101": {"id": 101, "groupId": 1, "taskType": 1, "taskParam": 2, "emao": 10, "taskAward": 1},
            "102": {"id": 102, "groupId": 1, "taskType": 6, "taskParam": 2, "emao": 10, "taskAward": 5},
            "103": {"id": 103, "groupId": 1, "taskType": 2, "taskParam": 1, "emao": 10, "taskAward": 9},
            "201": {"id": 201, "groupId": 2, "taskType": 7, "taskParam": 1, "emao": 15, "taskAward": 11},
            "202": {"id": 202, "groupId": 2, "taskType": 8, "taskParam": 1, "emao": 15, "taskAward": 13},
            "203": {"id": 203, "groupId": 2, "taskType": 3, "taskParam": 30, "emao": 15, "taskAward": 1}
        }})"},
        {"public", R"({"public": {
            "levelLoop": [3, 6],
            "animalUseLimit": 3,
            "dynamicsType": 0,
            "onlineTime": 600,
            "clothesAward": [[10, 1], [25, 9], [45, 5]]
        }})"},
    };
}
