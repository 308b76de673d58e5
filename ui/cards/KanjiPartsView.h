/// Takes the kanji in a square apart, level by level, into coloured components that can be touched.
#pragma once

#include "ui/cards/KanjiSquare.h"

class KanjiPartsView : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(KanjiPartsViewLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool CanDisassemble READ CanDisassemble NOTIFY changed)
    Q_PROPERTY(bool IsApart READ IsApart NOTIFY changed)

public:
    KanjiPartsView(QObject* parent, KanjiSquare& square) : SceneObject(parent), square(square) {}

    Q_INVOKABLE void DisassembleKanji() { showLevel(disassembleLevel + 1); }
    Q_INVOKABLE void AssemblKanji() { showLevel(disassembleLevel - 1); }
    void ShowWhole() { showLevel(0); }
    void DeEmphasize();

    bool IsApart() const { return disassembleLevel > 0; }
    bool CanDisassemble() const;

signals:
    /// The component stays emphasised.
    void componentTouched(const QString& subRadical);

private:
    void showLevel(int level);
    void onStrokeTouched(int strokeIndex);

    KanjiSquare& square;
    int disassembleLevel = 0;
    QList<SubRadicalEntry> currentSubRadicals;
};
