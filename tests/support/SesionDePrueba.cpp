#include "support/SesionDePrueba.h"

#include "db/Esquema.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

SesionDePrueba::SesionDePrueba(Motor motor)
    : m_base(std::in_place, motor)
{
    iniciaSesion(m_base->conectaConEsquema());
}

SesionDePrueba::SesionDePrueba(const ConfiguracionBD &config)
{
    auto conexion = Conexion::abre(config);
    Esquema::actualiza(*conexion);
    iniciaSesion(std::move(conexion));
}

void SesionDePrueba::iniciaSesion(std::unique_ptr<Conexion> conexion)
{
    auto prompts = std::make_unique<ScriptedPrompts>();
    m_prompts = prompts.get();
    m_sesion = std::make_unique<Sesion>(std::move(conexion), std::move(prompts));
    cargaDatosMinimos(m_sesion->conexion());
    Sesion &s = *m_sesion;
    s.CveUsuario = QStringLiteral("prueba");
    s.NombreUsuario = QStringLiteral("USUARIO DE PRUEBA");
    s.Saludo = QStringLiteral("Prueba\r\r");
    s.CveArea = QStringLiteral("001");
    s.CveAreaInt = QStringLiteral("000");
    s.ClaveRol = QStringLiteral("rol01");
    s.RegsARecuperar = 10;
    s.NombreArea = QStringLiteral("DIRECCIÓN GENERAL");
    s.FolioInicial = QStringLiteral("00001");
    s.Iniciales = QStringLiteral("DG");
    s.NombreAreaInt = QStringLiteral("Jefatura");
    s.NombreEntidad = QStringLiteral("SECRETARÍA DE EDUCACIÓN");
}

void teclea(QWidget *widget, const QString &texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &pulsa);
        QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &suelta);
    }
}
