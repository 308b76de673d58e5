/*
 * Plays the first course twice: first inside the test process, to measure where its controls lie
 * on the stage, and then in a separate game process that gets only pointer input at the measured
 * places. The test cannot look inside that process, so its log lines tell when each next tap or
 * stroke is due. The result comes back through the profile folder, which the test reads by booting
 * once more at the end.
 */
#include "core/settings/SettingManager.h"
#include "menus/courses/CourseSelectPanel.h"
#include "tests/harness/GameProcess.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/Handwriting.h"
#include "tests/harness/QuizMoves.h"

namespace {

/// Where the controls of the first course lie on the stage.
struct Places {
    QPointF Grade;
    QPointF Training;
    QPointF Start;
    QPointF FrameCenter;
    // The length of MainFrameWidthPhys on the stage, by which stroke positions are scaled.
    double FrameWidth = 0;
    QPointF ResultOk;
};

class RealWindow : public GameTest {
protected:
    /// Plays the course in this process, on a profile of its own, to learn where everything is.
    static Places rehearse()
    {
        // The centre is read before the tap, since a tap may take the control off the screen.
        const auto tap = [](const QString& name) {
            RunFor(0.6f);
            const QPointF place = CenterOf(name);
            Tap(name);
            return place;
        };
        Game rehearsal;
        rehearsal.Boot();
        Places places;
        places.Grade = tap(u"grade_Ten_N5"_s);
        places.Training = tap(u"TRAINING"_s);
        places.Start = tap(u"startCourse"_s);

        // The frame is looked up only after the course has been started, and must be read before
        // AnswerAll moves the course on.
        const LetterFrame& frame = FindOpenFrame();
        const Camera& camera = Camera::Instance();
        places.FrameCenter = camera.WorldToStage(frame.GetPosition());
        places.FrameWidth =
            camera.WorldToStage(frame.GetPosition() + Vec2{frame.MainFrameWidthPhys, 0}).x() - places.FrameCenter.x();
        AnswerAll();
        places.ResultOk = tap(u"OK"_s);
        return places;
    }

    static void write(GameProcess& game, const Places& places, const std::vector<PenStroke>& strokes)
    {
        // Stroke positions are in frame widths from the centre with y upwards, while on the stage
        // y grows downwards, hence the minus. With the centre at (400, 300) and a width of 200,
        // the position (0.5, 0.25) becomes (500, 250).
        for (const PenStroke& stroke : strokes) {
            std::vector<QPointF> path;
            for (const Vec2 position : PointerPositions(stroke, WRITING_SPEED))
                path.push_back(places.FrameCenter + QPointF(position.x, -position.y) * places.FrameWidth);
            game.Drag(path);
        }
    }
};

TEST_F(RealWindow, TheFirstCourseIsPlayedWithTheMouse)
{
    const Places places = rehearse();
    // The shipped program reads the system's clock, so its profile is made today, or it would pay a daily bonus.
    Options.Engine.StartDate.reset();
    Boot();
    const CourseParam course =
        CourseSelectPanel::Instance().GetNormalCourses(Classification::ByGrade, Grade::Ten_N5, Genre::None).first();
    std::map<QString, std::vector<PenStroke>> strokes;
    for (const QString& kanji : course.QuestionLetters)
        strokes[kanji] = ModelStrokes(LetterModel::Load(kanji).value());
    // The game in this process ends before the other one starts on the same profile folder.
    Shutdown();

    {
        GameProcess game(ProfileFolder.path(), Options.Engine.ScreenPixels);
        game.WaitForLog(u"Home screen is ready"_s);
        game.Tap(places.Grade);
        game.WaitForLog(u"Opened:CourseCategorySelectDialog"_s);
        game.Tap(places.Training);
        game.WaitForLog(u"Shown panel:CourseSelectPanel"_s);
        game.Tap(places.Start);

        QStringList written;
        // The group holds the letter to write. When the result dialog matches instead, the group
        // stays empty, and that ends the loop below.
        const auto nextKanji = [&] { return game.WaitForLog(u"Ready to write:(.)|Opened:TrainingResultDialog"_s); };
        for (QString kanji = nextKanji(); !kanji.isEmpty(); kanji = nextKanji()) {
            write(game, places, strokes.at(kanji));
            written << kanji;
        }
        // A letter may be asked more than once, but the course lists it once.
        written.removeDuplicates();
        EXPECT_THAT(written, testing::UnorderedElementsAreArray(course.QuestionLetters));
        game.Tap(places.ResultOk);
        game.WaitForLog(u"Opened:CourseClearedDialog"_s);
        RecordProperty("resident_MB", static_cast<int>(game.ResidentMegabytes()));
    }

    Boot();
    EXPECT_EQ(SettingManager::Instance().GetCourseClearedCount(course), 1);
    EXPECT_EQ(SettingManager::Instance().GetNumCoins(), 50);
}

} // namespace
