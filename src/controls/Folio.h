#pragma once

#include "controls/Foco.h"

#include <QString>

class QLineEdit;
class Sesion;

// The entry box of a matter's five-digit folio (MskFolio). F2 asks the host to open the matter search.
// The property Folio reads the box as shown: five characters, a blank in every position not typed, so a
// folio typed in part never reads as another folio. (In C++ it is folio()/setFolio(): a member cannot
// carry the class's own name.)
class Folio : public ControlConFoco {
    Q_OBJECT
    Q_PROPERTY(QString Folio READ folio)
public:
    explicit Folio(Sesion &sesion, QWidget *parent = nullptr);

    QString folio() const;
    // Writes the folio: at most five digits or blanks. Anything else is refused (false) and the box keeps
    // its text.
    bool setFolio(const QString &folio);
    void BloqueaFolio();
    void DesBloqueaFolio();

signals:
    void KeyDownF2();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QLineEdit *MskFolio;
};
