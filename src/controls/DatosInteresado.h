#pragma once

#include <QString>
#include <QWidget>

class CmbClaveDescrip;
class QGroupBox;
class QLineEdit;
class Sesion;

// The entry panel of a matter's interested party: name, street and number, neighbourhood, state and postcode.
// Its captions also serve a subscriber's job title and body, which the capture screen pastes in on F3.
class DatosInteresado : public QWidget {
    Q_OBJECT
public:
    explicit DatosInteresado(Sesion &sesion, QWidget *parent = nullptr);

    // Fills the states and writes the home state's default text; throws ErrorBD.
    void PreparaControl();
    QString Nombre() const;
    QString CalleyNumero() const;
    QString Colonia() const;
    // The postcode box as shown: five characters, blanks where nothing was typed.
    QString CodigoPostal() const;
    QString CveEstadoRep() const;
    // Writes the three texts whole (the typing limits do not cut them).
    void EstableceDatos(const QString &nombre, const QString &calleyNumero, const QString &colonia);
    void LimpiaControles();

signals:
    // Every key pressed in TxtNombre.
    void KeyDownEnNombre(int KeyCode, Qt::KeyboardModifiers Shift);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QGroupBox *FraDatosInteresado;
    QLineEdit *TxtNombre;
    QLineEdit *TxtCalleyNumero;
    QLineEdit *TxtColonia;
    CmbClaveDescrip *CmbEstado;
    QLineEdit *MskCodigoPostal;
};
