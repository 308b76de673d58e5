/// Shows one sentence at a time as a grid of cells: plain letters, kanji with readings, and blanks. Embed it with
/// `View { of: … }` and give that a size; the cells follow it. Subclasses add to `showNextQuestionEntry`.
#pragma once

#include "core/records/QuestionEntry.h"
#include "engine/scene/ObjectList.h"
#include "ui/sentence/QuestionBlank.h"
#include "ui/sentence/TranslationFrame.h"

class LetterLayoutPlate : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LetterLayoutPlateLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ObjectList* Cells MEMBER cells CONSTANT)
    Q_PROPERTY(TranslationFrame* Translation MEMBER translationFrame CONSTANT)
    Q_PROPERTY(QColor PlateColor MEMBER plateColor NOTIFY changed)
    Q_PROPERTY(QColor LetterColor MEMBER letterColor NOTIFY changed)
    Q_PROPERTY(QString FixedText MEMBER fixedText NOTIFY changed)
    /// Where the note stands, in fractions of the plate.
    Q_PROPERTY(QRectF NoteBox MEMBER noteBox NOTIFY changed)
    /// The note's text size, at most: a long note is fitted to its box.
    Q_PROPERTY(int NoteSize MEMBER NOTE_SIZE CONSTANT)
    Q_PROPERTY(QVariantList Underlines READ Underlines NOTIFY underlinesChanged)
    Q_PROPERTY(QVariantList PermanentUnderlines READ PermanentUnderlines NOTIFY laidOut)

public:
    using LayoutType = PlateLayoutType;

    static constexpr float TRANSLATION_FRAME_DISPLAY_TIME = 3;
    static constexpr int NOTE_SIZE = 34;

    using SceneObject::SceneObject;

    /// Shows the first entry's `ConvertedQuestionString`.
    virtual void Setup(const QList<QuestionEntry>& entries, QColor letters, QColor plate, LayoutType layout);
    /// Replaces every cell by those of the next entry; after the last comes the first.
    virtual void showNextQuestionEntry();
    virtual void showAllQuestionPlateElements();
    virtual void hideAllQuestionPlateElements();

    const QList<QuestionEntry>& GetQuestionEntries() const { return questionEntries; }
    QuestionEntry GetCurrentEntry() const { return questionEntries.value(currentEntryNo - 1); }
    void SetLetterColor(const QString& letter, QColor color);
    /// A note under the sentence. Leave it room with `SetLetterRegion`.
    void setFixedText(const QString& text) { Set(fixedText, text); }
    /// In fractions of the plate; by default the plate's foot.
    void SetNoteBox(const QRectF& fractions) { Set(noteBox, fractions); }
    const QRectF& NoteBox() const { return noteBox; }
    const QString& FixedText() const { return fixedText; }

    // Geometry, in panel units.
    Q_INVOKABLE void Resize(QSizeF size);
    float GetPlateWidth() const { return static_cast<float>(plateSize.width() * letterRegion.width()); }
    QSizeF PlateSize() const { return plateSize; }
    /// The part of the plate that holds the cells, in fractions of it from the top left. With a `maxZoom` the sentence
    /// is centred there, and a short one enlarged up to that factor. Where a note stands under the region, the letters
    /// keep only `footAir` from its foot, rather than the theme's gap.
    void SetLetterRegion(const QRectF& fractions, std::optional<float> maxZoom = {}, std::optional<qreal> footAir = {});
    /// Sentences shown one under another begin at the region's left, as text does, rather than in its middle.
    void SetFlushLeft(bool isFlushLeft) { flushLeft = isFlushLeft; }
    /// A corner of the plate, in fractions of it, that holds a note of its own, such as an author's name. The next
    /// sentence takes the region's whole height where its letters keep clear of the corner, and leaves the corner's
    /// band under them only where they would reach into it.
    void SetCornerKeptClear(const QRectF& fractions) { cornerKeptClear = fractions; }

    // The cells, in reading order.
    static int GetNumMaxLettersInLine(LayoutType layout) { return SentenceGrid::GetNumMaxLettersInLine(layout); }
    int GetNumLines() const { return grid.NumLines(); }
    /// See `SentenceGrid::LinesTall`.
    float GetLinesTall() const { return grid.LinesTall(); }
    QList<LayoutPlateElement*> LayoutElements() const { return cells->Items<LayoutPlateElement>(); }
    /// Blanks are among them.
    QList<LayoutLetterWithYomigana*> LettersWithYomigana() const { return cells->Items<LayoutLetterWithYomigana>(); }
    QList<QuestionBlank*> QuestionBlanks() const { return cells->Items<QuestionBlank>(); }
    GridWord GetWordFromSerialNo(int serialNo) const { return grid.FindWord(serialNo, GetCurrentEntry().Cut); }

    // The blank that each player is at.
    QString GetAllBlankKanji() const;
    QString GetCurrentBlankKanji(PlayerType player) const;
    /// A reading question is answered all at once, so its first blank is its last.
    bool IsCurrentBlankTheLast(PlayerType player) const;
    void ProceedToNextBlank(PlayerType player);
    void DeEmphasizeMyCurrentBlank();

    // Translations.
    void ShowTranslation(const QString& translation, int startSerialNo, int endSerialNo);
    TranslationFrame* Translation() const { return translationFrame; }
    void ShowSentenceTranslation();
    void HideTranslation();
    /// One rectangle a line.
    QVariantList Underlines() const { return underline(underlineStart, underlineEnd); }
    QVariantList PermanentUnderlines() const;

    int CurrentMyBlankIndex = 0;
    int CurrentOpBlankIndex = 0;

signals:
    /// The cells are new or have moved.
    void laidOut();
    void underlinesChanged();

protected:
    /// A meaning has just been shown.
    virtual void onTranslationShown() {}

    int numMaxLines = SentenceGrid::NUM_MAX_LINES;
    LayoutType layoutType = LayoutType::DEFAULT;
    QList<QuestionEntry> questionEntries;
    /// From 1.
    int currentEntryNo = 0;

private:
    /// The lines of `chooseLines`, or more of them where those break a word.
    SentenceGrid layOutLines(const QString& markup) const;
    /// The lines, from as few as the text needs to as many as the plate has, that give the largest letters.
    SentenceGrid chooseLines(const QString& markup, const Markup::Phrasing& phrases) const;
    QSizeF letterRegionSize() const { return letterRegionRect().size(); }
    /// In panel units.
    QRectF letterRegionRect() const;
    /// Where the cells of `candidate` stand in the region, from its centre, y up.
    QList<CellPlace> placesOf(const SentenceGrid& candidate) const;
    bool reachesCornerKeptClear(const SentenceGrid& candidate) const;
    void createCells(const QuestionEntry& entry);
    void hideReadingsOfBlanks();
    void placeCells();
    QVariantList underline(int startSerialNo, int endSerialNo) const;
    int blankIndexOf(PlayerType player) const;

    SentenceGrid grid;
    ObjectList* cells = new ObjectList(this);
    TranslationFrame* translationFrame = new TranslationFrame(this);
    QColor letterColor = Qt::white;
    QColor plateColor = Qt::transparent;
    QString fixedText;
    QRectF noteBox{0.05, 0.72, 0.9, 0.25};
    QSizeF plateSize{0, 0};
    QRectF letterRegion{0, 0, 1, 1};
    std::optional<float> zoomLimit;
    std::optional<qreal> footMargin;
    bool flushLeft = false;
    QRectF cornerKeptClear;
    /// Whether the region leaves the corner's band under the letters.
    bool isCornerCut = false;
    int underlineStart = 0;
    int underlineEnd = 0;
};
