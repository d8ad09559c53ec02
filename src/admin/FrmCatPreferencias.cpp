/*
 * Describes the correction screen for the entity's names in DatosEntidad and decides when they may
 * be saved. The description goes to the base class, the constructor starts the screen, and
 * validaGuardado then rules on each save.
 */
#include "admin/FrmCatPreferencias.h"

FrmCatPreferencias::FrmCatPreferencias(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatPreferencias::descripcion()
{
    DescripcionCatalogo d;
    d.pantalla = QStringLiteral("FrmCatPreferencias");
    d.caption = QStringLiteral("Actualización al Catálogo de Preferencias");
    d.marco = QStringLiteral("Preferencias");
    d.tabla = QStringLiteral("DatosEntidad");
    d.columnasClave = {QStringLiteral("Id")};
    d.clave.control = QStringLiteral("IdEntidad");
    // Every field made here is mandatory; validaGuardado relies on that to refuse an empty name.
    auto campo = [](const char *columna, const char *control, const QString &etiqueta, int largo) {
        CampoCatalogo c;
        c.columna = QLatin1String(columna);
        c.control = QLatin1String(control);
        c.etiqueta = etiqueta;
        c.largo = largo;
        c.obligatorio = true;
        return c;
    };
    d.campos = {campo("NombreEntidad", "txtFields0", QStringLiteral("Entidad"), 60),
        campo("NombreTitularEnt", "txtFields2", QStringLiteral("Titular de la entidad"), 50),
        campo("NombreSecretarioTit", "txtFields3", QStringLiteral("Secretario del titular"), 50)};
    // Only the entity's name is flagged for capitals, and it is found by position: NombreEntidad
    // has to stay first in the list.
    d.campos.first().mayusculas = true;
    d.sqlLectura = QStringLiteral(
        "SELECT Id, NombreEntidad, NombreTitularEnt, NombreSecretarioTit FROM DatosEntidad ORDER BY Id");
    d.reporte = QStringLiteral("CatPreferencias");
    d.alcance = Alcance::SoloCorreccion;
    return d;
}

bool FrmCatPreferencias::validaGuardado()
{
    // The names are stored as typed, blanks around them included; only an empty one is refused.
    return !faltaValorObligatorio();
}
