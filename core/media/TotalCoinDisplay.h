/// One coin total on screen. It follows `TotalCoinDisplayManager` for as long as it lives.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class TotalCoinDisplay : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TotalCoinDisplayLogic)
    Q_PROPERTY(QString NumCoinText READ NumCoinText NOTIFY changed)

public:
    explicit TotalCoinDisplay(QObject* parent = nullptr);

    QString NumCoinText() const { return numCoinText; }
    void UpdateNumCoinText();
    void UpdateNumCoinTextWithAnimation() { emit wiggled(); }

signals:
    void changed();
    void wiggled();

private:
    QString numCoinText;
};
