#pragma once

#include "db/procedures/Controles.h"

#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <optional>

class CmbClaveDescrip;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Sesion;

// "Seleccione el área que dará seguimiento a éste asunto:": who receives a routed matter, an official of the
// catalog ("Por func.") or an area, whose head official then receives it ("Por Area"). Shows the receiver's
// post, area, body, address and telephones, filters both lists by part of a name, and gives the save the four
// keys of the receiver shown, read from the current mode's choice at that moment.
class EleccionDeReceptor : public QGroupBox {
    Q_OBJECT
public:
    explicit EleccionDeReceptor(Sesion &sesion, QWidget *padre = nullptr);

    // Fills the officials with the whole catalog and the areas with every area. Throws ErrorBD.
    void carga();
    // Selects the official whose key is `clave`, loading the receiver's data; no change when none has it.
    void EligeFuncionario(const QString &clave);
    // No official chosen and the receiver's visible data empty (the keys stay until a receiver is chosen).
    void LimpiaFuncionario();
    bool PorFuncionario() const;

    // The four keys the routing save sends.
    struct Receptor {
        QString CveFuncionario;
        QString CveCargo;
        QString CveArea;
        QString CveDependencia;
    };
    // The receiver of the current mode's choice, looked up now (an official typed into the combo counts as
    // chosen); otherwise the reason the save is refused, without the refusal's opening. Throws ErrorBD.
    struct Eleccion {
        std::optional<Receptor> receptor;
        QString rechazo;
    };
    Eleccion ReceptorElegido();

    // Fills the areas for a search text; with none found, empties the list and says so.
    void ConsultaAreas(const QString &texto);

private:
    void creaControles();
    void cambiaModo();
    void filtra();
    void eligeArea(int indice);
    void eligeFuncionario();
    void dejaFuncionario(bool &cancelar);
    // The official of the key; nothing, after saying so, when there is none or the read fails.
    std::optional<DatosDelFuncionario> leeFuncionario(const QString &clave);
    // The keys the save sends, of the official shown.
    void guardaClaves(const QString &clave, const DatosDelFuncionario &f);
    void limpiaEtiquetas();
    void muestraDomicilio(const QString &domicilio, const QString &telefono);

    Sesion &m_sesion;
    // The key of each entry of CmbAreas, in its order.
    QStringList ClavesAreas;

    QRadioButton *OptPorFunc = nullptr;
    QRadioButton *OptPorArea = nullptr;
    QLabel *LblNomFunc = nullptr;
    QLineEdit *TxtNombreFunc = nullptr;
    QLabel *LblNomArea = nullptr;
    QLineEdit *TxtNombreArea = nullptr;
    QPushButton *CmdFiltrar = nullptr;
    QLabel *LblCmbFuncionario = nullptr;
    CmbClaveDescrip *CmbFuncionario = nullptr;
    QLabel *LblCmbArea = nullptr;
    QComboBox *CmbAreas = nullptr;
    QLabel *LblNombreArea = nullptr;
    QLabel *LblArea = nullptr;
    QLabel *LblEtiNombreFunc = nullptr;
    QLabel *LblNombreFuncionario = nullptr;
    QLabel *LblCargo = nullptr;
    QLabel *LblDependencia = nullptr;
    QLabel *LblDomicilio = nullptr;
    QLabel *LblTelefonos = nullptr;
    QLabel *LblCveFunc = nullptr;
    QLabel *LblCveCargo = nullptr;
    QLabel *LblCveArea = nullptr;
    QLabel *LblCveDependencia = nullptr;
};
