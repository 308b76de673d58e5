/*
 * Checks the avatar from its catalogue of parts to the figure on show. The fixture puts the core
 * services and a display on top of the engine; tests read and write parts through the manager,
 * apply them to the display and then ask which attachment a slot shows or where a bone stands.
 * Faces, blinks and their ends depend on virtual time, so those tests move it on with RunFor().
 */
#include "core/CoreServices.h"
#include "engine/rig/RigLibrary.h"
#include "tests/support/EngineTest.h"
#include "ui/avatar/AvatarDisplayUi.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

using enum AvatarPartCategory;
using testing::IsEmpty;

// Each item is a category's number, a colon and the name of a part; the colour strings below have
// a number after the colon instead.
const QString DEFAULT_PARTS =
    u"1:FaceDefault,2:HairDefault,3:EyeDefault,4:EyebrowDefault,5:FacialhairDefault,6:GlassesDefault"_s;

class AvatarTest : public EngineTest {
protected:
    // Only for names that are in the catalogue: the pointer is not checked for null.
    const AvatarPartTypeEntry& part(const QString& name) const { return *core.avatarParts.GetEntryByTypeName(name); }
    QString mouth() const { return display.ShownAttachment(u"mouth_top"_s); }

    // Declared before `core`, so that it also catches what is logged while the core services are
    // built.
    LogCatcher log;
    CoreServices core;
    AvatarPartManager& manager = core.avatarParts;
    AvatarDisplay display;
};

TEST_F(AvatarTest, TheCatalogueHasEveryPartAnOpponentMayWearAndEachCanBeShown)
{
    QStringList names = u"FaceWhiteCat FaceChick FaceCoala FaceDog FaceFrog FacePanda FaceBackCat"_s.split(u' ');
    // A stem ends in 0 and takes one more digit: Eyebrow0 with 2 and 5 gives Eyebrow02 to
    // Eyebrow05. A last number above 9 would make names of three digits.
    const std::tuple<QString, int, int> series[] = {
        {u"FaceNormal0"_s, 1, 4}, {u"Eyebrow0"_s, 2, 5}, {u"HairBoy0"_s, 1, 7},    {u"HairGirl0"_s, 1, 9},
        {u"EyeBoy0"_s, 1, 3},     {u"EyeGirl0"_s, 1, 4}, {u"Facialhair0"_s, 1, 6}, {u"GlassesNormal0"_s, 1, 5}};
    for (const auto& [stem, first, last] : series) {
        for (int number = first; number <= last; ++number)
            names.append(stem + QString::number(number));
    }
    for (const QString& name : names)
        EXPECT_NE(manager.GetEntryByTypeName(name), nullptr) << name.toStdString();

    const Skeleton& skeleton = engine.rigs.GetSkeleton(u"Avatar"_s);
    for (const AvatarPartCategory category : ParamTable::GetAvatarPartCategories()) {
        for (const AvatarPartTypeEntry* entry : manager.GetAvatarPartTypeList(category)) {
            SCOPED_TRACE(entry->Type.toStdString());
            display.SetAndApplyParts({{category, entry}}, {});
            for (const AttachmentEntry& attachment : entry->AttachmentEntries)
                EXPECT_EQ(display.ShownAttachment(attachment.Slot), attachment.Attachment);
            for (const AnimationEntry& animation : entry->AnimationEntries)
                EXPECT_TRUE(skeleton.Clips.contains(animation.Animation));
        }
    }
    for (const Skeleton::Clip& clip : skeleton.Clips) {
        // A clip may name an empty attachment for a slot, which needs no picture; any other name
        // must have one for that very slot.
        for (const auto& [slot, name] : clip.Attachments.asKeyValueRange())
            EXPECT_TRUE(name.isEmpty() || engine.rigs.HasPicture(u"Avatar/"_s + name, skeleton.Slots[slot].Name));
    }
    EXPECT_THAT(log.Lines, IsEmpty());
}

TEST_F(AvatarTest, EveryPartOfAListReadsAsItsOwnChoiceAtTheSizeOfATile)
{
    // About the size a part is drawn at in the editor's tiles on a phone, in a skin colour.
    constexpr int SIDE = 64;
    const QColor skin(0xF8, 0xDC, 0xC6);
    // Two faces that differ only in a faint blush or a few dots share all but 3 to 4 in a hundred of their pixels.
    constexpr double ALIKE = 0.06;
    // Draws the attachments over one another in the order of the entry, each across the whole
    // tile. One without a picture is left out.
    const auto drawn = [&](const AvatarPartTypeEntry& entry) {
        QImage picture(SIDE, SIDE, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        for (const AttachmentEntry& attachment : entry.AttachmentEntries) {
            if (const auto drawing =
                    engine.rigs.GetPicture(u"Avatar/"_s + attachment.Attachment, attachment.Slot, skin))
                drawing->render(&painter, QRectF(0, 0, SIDE, SIDE));
        }
        return picture;
    };
    // The share of what either of two parts draws that the other draws otherwise.
    const auto difference = [](const QImage& one, const QImage& other) {
        int drawn = 0;
        int different = 0;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                const QRgb a = one.pixel(x, y);
                const QRgb b = other.pixel(x, y);
                // Pixels that are clear in both pictures are not counted, or the empty part of the
                // tile would make small parts look alike. With 1000 pixels drawn, 60 different
                // ones give 0.06 and fail, while 61 pass; measured against all 4096 they would be
                // under 0.02.
                if (qAlpha(a) == 0 && qAlpha(b) == 0)
                    continue;
                ++drawn;
                const int apart = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                            std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                // The channel that differs most decides, and a difference of up to 48 of 255
                // counts as the same.
                different += apart > 48 ? 1 : 0;
            }
        }
        // Two blank pictures count as alike, so a list can hold one blank part but not two.
        return drawn == 0 ? 0.0 : static_cast<double>(different) / drawn;
    };
    for (const AvatarPartCategory category : ParamTable::GetAvatarPartCategories()) {
        const QList<const AvatarPartTypeEntry*> parts = manager.GetAvatarPartTypeList(category);
        QList<QImage> pictures;
        for (const AvatarPartTypeEntry* entry : parts)
            pictures << drawn(*entry);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            for (qsizetype j = i + 1; j < parts.size(); ++j) {
                const double apart = difference(pictures[i], pictures[j]);
                EXPECT_GT(apart, ALIKE) << parts[i]->Type.toStdString() << " and " << parts[j]->Type.toStdString();
            }
        }
    }
}

TEST_F(AvatarTest, ThePlayersAvatarIsWrittenAsTwoStrings)
{
    EXPECT_EQ(manager.SerializeAvatarParts(manager.GetActiveAvatarPartTypes()), DEFAULT_PARTS);
    EXPECT_EQ(manager.SerializeAvatarColors(manager.GetActiveAvatarPartColors()), u"1:18,2:0,3:9,4:0,5:0,6:0"_s);
    // The index expected of the default hair is the number of faces, so it runs on from the
    // category before instead of starting again at 0.
    EXPECT_EQ(manager.GetCurrentEntryIndex(HairStyle), manager.GetAvatarPartTypeList(Face).size());

    // A saved name that the catalogue lacks leaves the category without an active part, yet the
    // written string still has the default there, so it names all six categories.
    core.settings.SetAvatarPartType(Face, {.Type = u"FaceFromTheFuture"_s});
    manager.LoadAvatarPartsAndColors();
    EXPECT_EQ(manager.GetActiveAvatarPartType(Face), nullptr);
    EXPECT_EQ(manager.SerializeAvatarParts(manager.GetActiveAvatarPartTypes()), DEFAULT_PARTS);
}

TEST_F(AvatarTest, BadItemsInAnotherPlayersStringsAreSkipped)
{
    EXPECT_FALSE(manager.DeSerializeAvatarParts({}));
    EXPECT_FALSE(manager.DeSerializeAvatarColors({}));
    // Only the first item for Face survives. Nope is unknown, the second item for 1 comes too
    // late, 3 has no colon, x is no number, 0 and 7 are outside the categories 1 to 6, and 4 has
    // no name.
    EXPECT_EQ(manager.DeSerializeAvatarParts(u",1:FaceDog,2:Nope,1:FaceFrog,3,x:EyeBoy01,0:EyeBoy01,7:EyeBoy01,4:"_s),
              AvatarPartMap({{Face, &part(u"FaceDog"_s)}}));
    // 35 is accepted and 36 is not; the repeated 1, the negative number, the word, the empty value
    // and the item without a colon are dropped too.
    EXPECT_EQ(manager.DeSerializeAvatarColors(u"1:35,1:2,2:36,3:-1,4:red,5:,6"_s),
              AvatarColorMap({{Face, AvatarPartColor::Glasses09}}));
}

TEST_F(AvatarTest, ARecycledRowKeepsNothingOfTheLastPlayer)
{
    AvatarDisplayUi row;
    row.setProperty("parts", u"1:FaceFrog,6:GlassesNormal04"_s);
    const float frogsEyeHeight = row.BonePosition(u"eyes"_s).y;
    // This string names no face and only unknown glasses, so both must go back to the default
    // rather than stay as the frog's string left them. The eyes' height shows that the bones are
    // reset as well as the pictures.
    row.setProperty("parts", u"2:HairGirl01,6:Nope"_s);

    EXPECT_EQ(row.ShownAttachment(u"face_plain"_s), u"FaceDefault"_s);
    EXPECT_EQ(row.ShownAttachment(u"hair_front_plain"_s), u"HairGirl01"_s);
    EXPECT_EQ(row.ShownAttachment(u"glasses_plain"_s), u""_s);
    EXPECT_LT(row.BonePosition(u"eyes"_s).y, frogsEyeHeight);
}

TEST_F(AvatarTest, ASuppressedSlotStaysEmptyWhateverComesLater)
{
    display.Setup();
    // This face suppresses the hair and mouth slots, so neither the hair applied after it nor the
    // laugh may fill them.
    display.ApplyAttachment(part(u"FaceChick"_s));
    display.ApplyAttachment(part(u"HairDefault"_s));
    display.PlayHappyFace(0);
    EXPECT_EQ(display.ShownAttachment(u"hair_default_plain"_s), u""_s);
    EXPECT_EQ(mouth(), u""_s);

    // Another face lifts the suppression, and the hair appears without being applied again.
    display.ApplyAttachment(part(u"FaceDefault"_s));
    EXPECT_EQ(display.ShownAttachment(u"hair_default_plain"_s), u"HairDefault"_s);
}

TEST_F(AvatarTest, FiguresShareAPictureThatGoesWithTheLastToHoldIt)
{
    display.Setup();
    std::vector<Rig::Layer> shown = display.Layers();
    ASSERT_FALSE(shown.empty());
    // A weak pointer, so that the test itself does not keep the picture alive. `shown` does, which
    // is why the second call to Layers() finds the same one.
    const std::weak_ptr<QSvgRenderer> face = shown.front().Picture;
    EXPECT_EQ(display.Layers().front().Picture, face.lock());

    // Once these layers are gone nothing may own the picture, neither the display nor the rig
    // library.
    shown.clear();
    EXPECT_TRUE(face.expired());
}

TEST_F(AvatarTest, AFaceStaysUnlessItIsGivenADuration)
{
    // Before Setup() there is nothing to draw, and asking for a face must not change that.
    display.PlayAttackFace();
    EXPECT_TRUE(display.Layers().empty());

    display.Setup();
    // A duration of 0 holds the face: it is still there 300 frames later.
    display.PlayHappyFace(0);
    RunFor(5);
    EXPECT_EQ(mouth(), u"mouth_top_laugh"_s);
    display.PlaySadFace(2);
    // 1.9 seconds are 114 frames, just short of the 120 that the sad face lasts; the 12 after them
    // pass its end. The mouth then closes instead of going back to the laugh.
    RunFor(1.9f);
    EXPECT_EQ(mouth(), u"mouth_top_frown"_s);
    RunFor(0.2f);
    EXPECT_EQ(mouth(), u"mouth_top_close03"_s);
    EXPECT_EQ(display.ShownAttachment(u"eye_white"_s), u"EyeDefault"_s);
}

TEST_F(AvatarTest, BothPupilsFollowThePenButStayInTheEyes)
{
    display.Setup();
    for (const QString& pupil : {u"pupil_left"_s, u"pupil_right"_s}) {
        // The pass before left the pupils in a corner, so the resting place has to be restored
        // before it is measured.
        display.SetPupilPositionToDefault();
        const Vec2 rest = display.BonePosition(pupil);
        // A full step of 1 is 0.2 across and 0.13 up, so {0.5, 1} moves a pupil by {0.1, 0.13}.
        // The -40 below is held at -1, and its offset is again taken from the resting place, not
        // from this one.
        display.SetPupilPosition({0.5f, 1});
        EXPECT_LT(Distance(display.BonePosition(pupil), rest + Vec2{0.1f, 0.13f}), 1e-5f);
        display.SetPupilPosition({-40, -40});
        EXPECT_LT(Distance(display.BonePosition(pupil), rest - Vec2{0.2f, 0.13f}), 1e-5f);
    }
}

TEST_F(AvatarTest, AnIdleAvatarIsPaintedAgainOnlyToBlink)
{
    display.Setup();
    int repaints = 0;
    // Connected after Setup(), so that the changes made there are not counted.
    QObject::connect(&display, &Rig::lookChanged, [&] { ++repaints; });
    RunFor(3);
    EXPECT_EQ(repaints, 0);
    RunFor(6);
    // Two blinks of 0.2 seconds, each repainted on all of its 12 frames, make 24. The tolerance of
    // 4 allows for their edges but not for one blink more or less.
    EXPECT_NEAR(repaints, 2 * 0.2f / FRAME_SECONDS, 4);
}

} // namespace
