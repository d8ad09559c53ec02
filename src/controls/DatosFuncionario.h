#pragma once

#include <QString>
#include <QWidget>

class CmbClaveDescrip;
class QGroupBox;
class QLabel;
class Sesion;

// The choice of the official a matter is routed to (CmbFuncionario), with that official's job title, area,
// body, address and telephones looked up each time the official is picked or the combo is left.
class DatosFuncionario : public QWidget {
    Q_OBJECT
public:
    explicit DatosFuncionario(Sesion &sesion, QWidget *parent = nullptr);

    // Fills the officials in key order; throws ErrorBD.
    void LLenaComboFuncionario();
    // Clears the choice and the labels; the remembered keys stay.
    void LimpiaControles();
    // The keys of the last official looked up; an official with no row leaves the last three empty.
    QString CveFuncionario() const { return m_cveFuncionario; }
    QString CveCargo() const { return m_cveCargo; }
    QString CveArea() const { return m_cveArea; }
    QString CveDependencia() const { return m_cveDependencia; }

private:
    void buscaFuncionario();
    void limpiaEtiquetas();

    Sesion &m_sesion;
    QGroupBox *FraDatosFuncionario;
    CmbClaveDescrip *CmbFuncionario;
    QLabel *LblCargo;
    QLabel *LblArea;
    QLabel *LblDependencia;
    QLabel *LblDomicilio;
    QLabel *LblTelefonos;
    QString m_cveFuncionario;
    QString m_cveCargo;
    QString m_cveArea;
    QString m_cveDependencia;
};
