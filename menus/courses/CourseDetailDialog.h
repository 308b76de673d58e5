/// The card at the top of the course select screen: the active course's number, its kanji or its title, and the
/// buttons that start it. A tapped kanji opens its card.
#pragma once

#include "core/records/CourseParam.h"
#include "engine/scene/ClipPlayer.h"

class CourseDetailDialog : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CourseDetailDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(bool HasCourse READ HasCourse NOTIFY changed)
    Q_PROPERTY(bool IsGenreCourse READ IsGenreCourse NOTIFY changed)
    Q_PROPERTY(QString StageText READ StageText NOTIFY changed)
    Q_PROPERTY(QString ContentText READ ContentText NOTIFY changed)
    Q_PROPERTY(QVariantList Tiles READ Tiles NOTIFY changed)
    Q_PROPERTY(int ClearedCount READ ClearedCount NOTIFY changed)

public:
    using SceneObject::SceneObject;

    /// An empty list has only the default course, whose number is 0.
    void SetUp(const CourseParam& course, int numAllCourses);
    void ShrinkAndSwell();
    Q_INVOKABLE void OnKanjiTouched(const QString& kanji);

    bool HasCourse() const { return courseParam.CourseNo > 0; }
    bool IsGenreCourse() const { return courseParam.Classification == Classification::ByGenre; }
    QString StageText() const;
    QString ContentText() const;
    /// Each a `kanji` and, under the English interface, its `meaning`.
    QVariantList Tiles() const;
    int ClearedCount() const;

private:
    ClipPlayer* clips = new ClipPlayer(this);
    CourseParam courseParam;
    int numCourses = 0;
};
