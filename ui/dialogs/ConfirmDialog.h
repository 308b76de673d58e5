/// The one window for every question and notice. Callers clear its handlers, set their own, its type and its message,
/// and have ConfirmDialogManager open it. Work that opens another dialog belongs in the closed handler.
#pragma once

#include "core/ParamTable.h"
#include "ui/dialogs/Dialog.h"
#include "ui/widgets/CheckBox.h"

class ConfirmDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(ConfirmDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(int MessageSize READ MessageSize NOTIFY changed)
    Q_PROPERTY(QString YesKey READ YesKey NOTIFY changed)
    Q_PROPERTY(bool IsYesEnabled READ IsYesEnabled NOTIFY changed)
    Q_PROPERTY(bool HasNo READ HasNo NOTIFY changed)
    Q_PROPERTY(bool HasLater READ HasLater NOTIFY changed)
    Q_PROPERTY(bool HasSlider READ HasSlider NOTIFY changed)
    Q_PROPERTY(bool HasTerms MEMBER hasTerms NOTIFY changed)
    Q_PROPERTY(QString TermsTitleKey MEMBER termsTitleKey NOTIFY changed)
    Q_PROPERTY(bool HasTermsLink READ HasTermsLink CONSTANT)
    Q_PROPERTY(bool HasPrivacyLink READ HasPrivacyLink CONSTANT)
    Q_PROPERTY(double SliderValue MEMBER sliderValue NOTIFY changed)
    Q_PROPERTY(CheckBox* Agreement MEMBER agreement CONSTANT)

public:
    enum class Type {
        OK,
        Yes_No,
        Yes_No_Later,
        /// For what cannot be undone: Yes is locked until a slider has been pulled across.
        Yes_No_Slider,
    };

    explicit ConfirmDialog(QObject* parent = nullptr);

    void Open() override;
    void ClearHandlers();
    void SetDialogType(Type type);
    Type GetDialogType() const { return dialogType; }
    /// For the next opening only: Yes is locked until the terms of service are agreed to. The title says what the
    /// player agrees to: sharing a text or a course, or joining the rankings.
    void SetTermsOfServiceAndPrivacyPolicy(const QString& titleKey = u"UI_TERMS_TITLE"_s)
    {
        areTermsRequested = true;
        requestedTitleKey = titleKey;
    }

    Q_INVOKABLE void OnYesSelected() { answer(OnYesSelectedHandler); }
    Q_INVOKABLE void OnNoSelected() { answer(OnNoSelectedHandler); }
    Q_INVOKABLE void OnLaterButtonSelected() { answer(OnLaterButtonSelectedHandler); }
    Q_INVOKABLE void OnSlierValueChanged(double value);

    int MessageSize() const { return DialogMessage.size() < 20 ? 40 : 35; }
    QString YesKey() const { return dialogType == Type::OK ? u"OK"_s : u"YES"_s; }
    bool IsYesEnabled() const;
    bool HasNo() const { return dialogType != Type::OK; }
    bool HasLater() const { return dialogType == Type::Yes_No_Later; }
    bool HasSlider() const { return dialogType == Type::Yes_No_Slider; }
    static bool HasTermsLink() { return !ParamTable::Instance().TermsOfServiceLink.isEmpty(); }
    static bool HasPrivacyLink() { return !ParamTable::Instance().PrivacyPolicyLink.isEmpty(); }

    /// These run when the button is pressed, before the dialog starts to close.
    Handler OnYesSelectedHandler;
    Handler OnNoSelectedHandler;
    Handler OnLaterButtonSelectedHandler;

signals:
    void termsOfServiceRequested();
    void privacyPolicyRequested();

private:
    void answer(const Handler& handler);
    bool isSliderLocked() const;

    Type dialogType = Type::OK;
    double sliderValue = 0;
    bool areTermsRequested = false;
    bool hasTerms = false;
    QString requestedTitleKey;
    QString termsTitleKey;
    CheckBox* agreement = new CheckBox(this);
};
