#include "admin/FrmCatPreferencias.h"

#include "app/Sesion.h"
#include "db/procedures/Catalogos.h"

#include <QSqlField>

namespace {

// The key of the table's one row.
constexpr int IdEntidad = 1;

} // namespace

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

std::optional<QSqlRecord> FrmCatPreferencias::leePrimero()
{
    if (std::optional<QSqlRecord> guardado = PantallaCatalogo::leePrimero())
        return guardado;
    // No row yet (the login warns of it): the one record is shown with empty names, for Corregir to fill in.
    QSqlRecord vacio;
    QSqlField id(QStringLiteral("Id"), QMetaType::fromType<int>());
    id.setValue(IdEntidad);
    vacio.append(id);
    for (const CampoCatalogo &campo : PantallaCatalogo::descripcion().campos) {
        QSqlField nombre(campo.columna, QMetaType::fromType<QString>());
        nombre.setValue(QStringLiteral(""));
        vacio.append(nombre);
    }
    return vacio;
}

ResultadoCambio FrmCatPreferencias::cambia(const QVariantList &clave, const QVariantList &valores)
{
    const ResultadoCambio cambio = PantallaCatalogo::cambia(clave, valores);
    if (cambio != ResultadoCambio::Inexistente)
        return cambio;
    // No row to correct: this save writes it. A row another workstation wrote meanwhile is kept and shown instead.
    TablaCatalogo tabla{PantallaCatalogo::descripcion().tabla, PantallaCatalogo::descripcion().columnasClave, {}};
    for (const CampoCatalogo &campo : PantallaCatalogo::descripcion().campos)
        tabla.columnas << campo.columna;
    return InsertaEnCatalogo(sesion().conexion(), tabla, {IdEntidad}, valores) == ResultadoAlta::Insertado
        ? ResultadoCambio::Actualizado
        : ResultadoCambio::Modificado;
}
