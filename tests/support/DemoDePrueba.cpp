/*
 * Builds a logged-in session without the login screen: it loads the demo data, reads the user's
 * row joined to its area, and copies the values into the session's fields. A second helper saves
 * the picture of a widget.
 */
#include "support/DemoDePrueba.h"

#include "db/DatosDemo.h"
#include "db/procedures/Acceso.h"
#include "shell/PantallasDelPrograma.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

DemoDePrueba::DemoDePrueba(const QString &usuario)
    : m_base(Motor::Sqlite)
{
    auto conexion = m_base.conectaConEsquema();
    DatosDemo::carga(*conexion);
    auto respuestas = std::make_unique<ScriptedPrompts>();
    // Taken before the ownership moves to the session, so the pointer is good only while m_sesion
    // lives.
    m_prompts = respuestas.get();
    m_sesion = std::make_unique<Sesion>(std::move(conexion), std::move(respuestas));
    const auto fila = m_sesion->conexion().primerRegistro(
        QStringLiteral("SELECT u.CveArea, u.CveAreaInt, a.Iniciales, a.FolioInicial, a.RegsARecuperar FROM Usuarios u"
                       " JOIN Areas a ON a.CveArea = u.CveArea WHERE u.CveUsuario = ?"),
        {usuario});
    EXPECT_TRUE(fila) << "the demo has no user " << usuario.toStdString();
    // gtest's ASSERT macros cannot be used in a constructor, hence the EXPECT and the return by
    // hand.
    if (!fila)
        return;
    Sesion &s = *m_sesion;
    s.instalaPantallas(std::make_unique<PantallasDelPrograma>(s));
    s.CveUsuario = usuario;
    // "admin" gives "Admin" and two carriage returns.
    s.Saludo = usuario.left(1).toUpper() + usuario.mid(1) + QStringLiteral("\r\r");
    s.CveArea = fila->value(0).toString();
    s.CveAreaInt = fila->value(1).toString();
    s.Iniciales = fila->value(2).toString();
    s.FolioInicial = fila->value(3).toString();
    s.RegsARecuperar = qint16(fila->value(4).toInt());
    s.AreaHabilitada = TKMSOpcionesGralesPorArea(s.conexion(), {s.CveArea}).Habilitado;
}

void guardaCaptura(QWidget *widget, const QString &carpeta, const QString &nombre)
{
    const QString ruta = QDir(carpeta).filePath(nombre);
    EXPECT_TRUE(widget->grab().save(ruta)) << ruta.toStdString();
}
