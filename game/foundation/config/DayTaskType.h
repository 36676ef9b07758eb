#pragma once

namespace game {

// Kinds of daily-task progress; the payload of "DayTaskProgressEvt" and the keys of DayTaskDataType::taskPros.
enum class DayTaskType {
    passLevel = 1,
    videoSuccess = 2,
    animalOut = 3,
    clubPublish = 4,
    clubLick = 5,
    onLineTime = 6,  // never stored: the online time in whole minutes
    skinPassLevel = 7,
    trailingPassLevel = 8,
    changeClothes = 9,
};

}  // namespace game
