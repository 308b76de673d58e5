/// The balloons that point a newcomer at what they have not tried yet, and the rules for when each is due.
#pragma once

#include "handwriting/frame/HintButtonSuggestionGuide.h"

class HomeGuides : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(HomeGuidesLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(HintButtonSuggestionGuide* Genres MEMBER genreGuide CONSTANT)
    Q_PROPERTY(HintButtonSuggestionGuide* CardViewer MEMBER cardViewerGuide CONSTANT)
    Q_PROPERTY(HintButtonSuggestionGuide* AddMyCourse MEMBER addMyCourseGuide CONSTANT)

public:
    explicit HomeGuides(QObject* parent);

    void Init();
    /// For every return to the home screen.
    void ShowIfNeeded();
    void ShowAddCourseGuideIfNeeded();
    void Close();

private:
    HintButtonSuggestionGuide* genreGuide;
    HintButtonSuggestionGuide* cardViewerGuide;
    HintButtonSuggestionGuide* addMyCourseGuide;
    int numCollectedCards = 0;
};
