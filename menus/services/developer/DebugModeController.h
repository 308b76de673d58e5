/// Marks the screen while release mode is off, with buttons that take a screenshot and upload the stroke log.
/// Screenshot mode hides it all, so that pictures taken with the key are clean.
#pragma once

#include "core/ParamTable.h"
#include "engine/view/Stage.h"
#include "menus/services/developer/ScreenShotController.h"

class DebugModeController : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DebugModeControllerLogic)
    QML_UNCREATABLE("")

public:
    Q_INVOKABLE void OnShotPressed() const { ScreenShotController::Shoot(); }
    Q_INVOKABLE void OnSendLogPressed() const;

private:
    void Start() override
    {
        const ParamTable& params = ParamTable::Instance();
        SetSortingLayer(SortingLayer::TopDialogContents, 1);
        if (!params.IsReleaseMode && !params.IsScreenShotMode)
            Stage::Instance().Show(this);
    }

    ScreenShotController screenShots{this};
};
