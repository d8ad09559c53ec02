#pragma once

#include "app/Botones.h"
#include "app/Sesion.h"
#include "db/Conexion.h"
#include "db/Contrasenias.h"
#include "shell/FrmAcceso.h"
#include "support/BaseDePrueba.h"
#include "support/Esperas.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <memory>

// The users the login tests need, on top of the minimal data ("prueba" of area 001 with an empty password in
// the legacy form, role rol01):
//   Ana      rol02, area 001 / internal area 001, Argon2id hash of "secreta1"
//   viejo    rol06, area 001, the legacy shifted form of "antigua"
//   inactivo rol02, area 001, hash of "clave", Activo "NO"
inline void cargaUsuariosDeAcceso(Conexion &c)
{
    cargaDatosMinimos(c);
    enTransaccion(c, [&] {
        c.ejecuta(QStringLiteral(
            "INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol02', 'RECEPCIÓN'), ('rol06', 'SEGUIMIENTO')"));
        const QString alta = QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre,"
                                            " ClaveRol, Alias, Activo) VALUES (?, '001', ?, ?, ?, ?, ?, ?)");
        c.ejecuta(alta,
            {QStringLiteral("Ana"), QStringLiteral("001"), Contrasenias::hash(QStringLiteral("secreta1")),
                QStringLiteral("ANA LÓPEZ"), QStringLiteral("rol02"), QStringLiteral("Anita"), QStringLiteral("SI")});
        c.ejecuta(alta,
            {QStringLiteral("viejo"), QStringLiteral("000"), Contrasenias::desplaza(QStringLiteral("antigua")),
                QStringLiteral("JUAN VIEJO"), QStringLiteral("rol06"), QStringLiteral("Juan"), QStringLiteral("SI")});
        c.ejecuta(alta,
            {QStringLiteral("inactivo"), QStringLiteral("000"), Contrasenias::hash(QStringLiteral("clave")),
                QStringLiteral("BAJA"), QStringLiteral("rol02"), QStringLiteral("Baja"), QStringLiteral("NO")});
    });
}

// A matter of the area carrying the day as its reminder date.
inline void agregaRecordatorio(Conexion &c, const QString &folio, const QString &area, const QDate &dia)
{
    c.ejecuta(QStringLiteral("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, ResumenAsunto, FechaRecordatorio)"
                             " VALUES (?, '2025', ?, 'RECORDAR', ?)"),
        {folio, area, dia});
}

// True when no top-level window is left on screen.
inline bool sinVentanasVisibles()
{
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            return false;
    }
    return true;
}

// A backend-parameterised fixture whose database holds the login users.
class ConUsuariosDeAcceso : public PorMotor {
protected:
    void SetUp() override
    {
        PorMotor::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            cargaUsuariosDeAcceso(c());
    }
};

// Types the key and the password into the login as a user would (replacing what the boxes held), presses
// "Aceptar" and waits for the attempt to end (the password is checked on a thread of its own).
inline void tecleaYAcepta(FrmAcceso &acceso, const QString &usuario, const QString &clave)
{
    const QList<QPair<const char *, QString>> cajas = {{"TxtUsuario", usuario}, {"TxtClave", clave}};
    for (const auto &[nombre, texto] : cajas) {
        auto *caja = acceso.findChild<QLineEdit *>(QLatin1String(nombre));
        caja->setFocus();
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Delete);
        QTest::keyClicks(caja, texto);
    }
    QTest::mouseClick(acceso.findChild<Botones::CmdAceptar *>(QStringLiteral("CmdAceptar"))->boton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !acceso.verificando(); }, EsperaHolgadaMs));
}
