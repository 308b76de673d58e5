/// Starts every battle from the home screen: connects to the room service, waits for the connection behind a shade,
/// and hands the course to the quiz screen, which finds the room. It remembers the request for a replay.
#pragma once

#include "core/records/CourseParam.h"
#include "engine/Service.h"
#include "engine/scene/SceneObject.h"

class BattleStarter : public SceneObject, public Service<BattleStarter> {
public:
    /// Only the classification, grade, genre and My Course of `course` matter. A keyword makes it a friend battle.
    void StartOnlineBattle(const CourseParam& course, const QString& keyword = {});
    void StartOnlineBattleWithLastParameters();

private:
    /// Whether to try again.
    bool startIfConnected();

    CourseParam lastCourse;
    QString lastKeyword;
    int retryCount = 0;
};
