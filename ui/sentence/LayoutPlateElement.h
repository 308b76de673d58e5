/// One cell of a sentence plate; as it stands, a plain letter. Taps show its meaning, then its word's, then the
/// sentence's, unless the plate's user has bound something else.
#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/sentence/SentenceGrid.h"

#include <QColor>
#include <QPointF>

class LayoutLetterWithYomigana;
class LetterLayoutPlate;

class LayoutPlateElement : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LayoutPlateElementLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Letter READ GetLetter CONSTANT)
    Q_PROPERTY(int SerialNo MEMBER SerialNo CONSTANT)
    Q_PROPERTY(QRectF Rect READ Rect NOTIFY changed)
    Q_PROPERTY(QColor Color MEMBER color NOTIFY changed)
    Q_PROPERTY(bool IsFadedIn MEMBER isFadedIn NOTIFY changed)
    Q_PROPERTY(bool IsInteractable MEMBER isInteractable NOTIFY changed)

public:
    enum class TranslationScope { LETTER, WORD, SENTENCE };

    LayoutPlateElement(LetterLayoutPlate& plate, const GridCell& cell, QColor letterColor);

    /// Empty for a delimiter.
    QString GetLetter() const { return letter; }
    bool IsDelimiter() const { return letter.isEmpty(); }

    /// On the plate: panel units from its top left.
    QRectF Rect() const { return rect; }
    void SetRect(const QRectF& rectOnPlate) { Set(rect, rectOnPlate); }
    void SetColor(QColor letterColor) { Set(color, letterColor); }
    void SetInteractable(bool interactable) { Set(isInteractable, interactable); }
    void FadeIn() { Set(isFadedIn, true); }
    void FadeOut() { Set(isFadedIn, false); }

    Q_INVOKABLE virtual void OnClicked();
    /// Shows the current scope and moves on to the next that has a translation.
    void ShowTranslation();
    /// Whether a tap has any translation to show.
    bool HasTranslation() const;

    int XIndex;
    int YIndex;
    int SerialNo;
    /// Gets the cell, or null for a plain letter.
    std::function<void(LayoutLetterWithYomigana*)> OnClickedHandler;

private:
    QString translationOf(TranslationScope scope) const;

    LetterLayoutPlate& attachedPlate;
    QString letter;
    QRectF rect;
    QColor color;
    int nextScope = 0;
    bool isFadedIn = true;
    bool isInteractable = true;
};
