#pragma once

#include "app/DialogoSinCierre.h"

#include <QStringList>

class QListWidget;
class Sesion;
namespace Botones {
class CmdAceptar;
class CmdCerrar;
} // namespace Botones

// "Turnar Copia a Funcionario": the officials who get a copy of the matter being routed. It writes nothing:
// "&Aceptar" hides it with its ticks, for the routing save to read (Confirmada, when something is ticked);
// "&Cerrar" asks, and on "SI" drops the choice (Descartada) and closes for good. Esc and the window's close do
// nothing.
class FrmTurnarCopia : public DialogoSinCierre {
    Q_OBJECT
public:
    // Lists the officials by name. Throws ErrorBD.
    explicit FrmTurnarCopia(Sesion &sesion, QWidget *padre = nullptr);

    // The keys of the ticked officials, in the list's order.
    QStringList FuncionariosMarcados() const;

signals:
    void Confirmada();
    void Descartada();

private:
    void acepta();
    void cierra();

    Sesion &m_sesion;
    QListWidget *LstFuncionarios = nullptr;
    Botones::CmdAceptar *CmdAceptar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
