pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Panel {
    id: root

    required property MainPanelLogic logic
    readonly property CourseTabsLogic courses: logic.Courses
    readonly property real roominess: Controls.homeRoominess(height)
    readonly property real spacing: 18 + 10 * roominess
    readonly property real innerWidth: width - 2 * Theme.margin

    panel: logic
    // A dialog's card stands below the banner and the tabs that hang from its foot, or covers them whole.
    Binding { target: root.logic; property: "headerFoot"; value: tabs.y + tabs.height }

    HomeBanner {
        id: banner
        width: parent.width
        height: Math.max(296 + 120 * root.roominess, neededHeight)
        home: root.logic
    }
    Tabs {
        id: tabs
        x: Theme.margin
        y: banner.height - height / 2
        width: root.innerWidth
        keys: ["HOME_TAB_GRADES", "HOME_TAB_GENRES", "HOME_TAB_MY_COURSES"]
        current: root.courses.TabIndex
        onChosen: index => root.courses.OnTabChosen(index)
    }
    Item {
        anchors.top: tabs.bottom
        anchors.bottom: menuBar.top
        anchors.margins: root.spacing + 6
        width: parent.width

        SlidingGroup {
            group: root.courses.GradeGroup

            Button {
                id: introduction
                x: Theme.margin
                width: root.innerWidth
                key: "INTRODUCTION"
                icon: "spa"
                textSize: 42
                color: Theme.green
                onClicked: root.logic.OpenIntroductionCourse()
            }
            Grid {
                id: grades
                x: Theme.margin
                y: introduction.height + root.spacing
                columns: gradeButtons.count > 5 ? 2 : 1
                spacing: root.spacing

                Repeater {
                    id: gradeButtons
                    model: root.courses.GradeButtons

                    GradeSelectButton {
                        required property int index
                        required property var modelData

                        width: (root.innerWidth + grades.spacing) / grades.columns - grades.spacing
                        height: Math.max((grades.parent.height - grades.y + grades.spacing) / 5 - grades.spacing, 100)
                        face: modelData
                        onClicked: root.courses.OnGradeButtonClicked(index)
                    }
                }
            }
        }
        SlidingGroup {
            group: root.courses.GenreGroup

            View {
                anchors.fill: parent
                of: root.courses.Genres
            }
        }
        SlidingGroup {
            group: root.courses.MyCourseGroup

            ButtonRow {
                id: myCourseActions
                x: Theme.margin
                width: root.innerWidth

                Button {
                    key: "HOME_ADD_MY_COURSE"
                    icon: "add"
                    color: Theme.green
                    onClicked: root.logic.OnAddMyCourseButtonClicked()
                }
                Button {
                    objectName: "myCourseFriendBattle"
                    key: "FRIEND_BATTLE"
                    icon: "group"
                    onClicked: root.logic.OnMyCourseFriendBattleButtonClicked()
                }
            }
            View {
                anchors.fill: parent
                anchors.topMargin: myCourseActions.height + root.spacing
                of: root.courses.MyCourses
            }
            EmptyState {
                anchors.centerIn: parent
                visible: root.courses.MyCourses.IsEmpty
                icon: "post_add"
                key: "HOME_NO_MY_COURSES"
            }
            View {
                x: 200
                y: myCourseActions.height
                of: root.logic.Guides.AddMyCourse
            }
        }
    }
    HomeMenuBar {
        id: menuBar
        objectName: "homeMenuBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Controls.menuBarHeight(root.height)
        home: root.logic
    }
    // Above the tabs, on the banner: below them it would hide the first course button.
    // Its tail at the middle tab from the balloon's left, so that it stands clear of my avatar.
    View {
        anchors.bottom: tabs.top
        // The tail's tip on the tabs' rim, the balloon in the room the banner keeps for it under the title.
        anchors.bottomMargin: -Theme.gap / 2
        x: Math.min(parent.width / 2 - 60, parent.width - width - Theme.margin)
        of: root.logic.Guides.Genres
    }
    View {
        x: Theme.margin
        anchors.bottom: menuBar.top
        of: root.logic.Guides.CardViewer
    }
}
