/// The title of a course and a line under it, for the top of a screen or a dialog.
#pragma once

#include "core/Enums.h"
#include "engine/scene/SceneObject.h"

// The title is held as a text key, the line under it as ready text.
class PanelCaption : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PanelCaptionLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString TitleKey MEMBER titleKey NOTIFY changed)
    Q_PROPERTY(QString SubTitle MEMBER subTitle NOTIFY changed)
    Q_PROPERTY(float Height READ GetHeight NOTIFY changed)
    Q_PROPERTY(float TitleHeight READ TitleHeight NOTIFY changed)
    Q_PROPERTY(bool IsSubTitleExpanded MEMBER isSubTitleExpanded NOTIFY changed)

public:
    enum class Size { Large, Small };

    static constexpr float LARGE_LAYOUT_HEIGH = 150;
    static constexpr float SMALL_LAYOUT_HEIGH = 130;
    // The title's share of the height: about 80 of 150, or 69 of 130.
    static constexpr float TITLE_HEIGH_RATIO = 0.53333336f;

    using SceneObject::SceneObject;

    // Classification::None leaves the title key as it was; the subtitle is replaced in every case.
    void SetCaption(Classification classification, Grade grade, Genre genre, const QString& subTitleText);
    // Call it after SetCaption, which overwrites the line. "A" and then "B" give "A + B", a
    // repeated "A" changes nothing, and an empty line just takes the addition.
    void AddSubtitleText(const QString& addition);
    void SetSize(Size size, bool expandSubTitleFrame);
    float GetHeight() const { return height; }
    float TitleHeight() const { return height * TITLE_HEIGH_RATIO; }

private:
    QString titleKey;
    QString subTitle;
    float height = LARGE_LAYOUT_HEIGH;
    bool isSubTitleExpanded = false;
};
