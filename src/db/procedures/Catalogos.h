#pragma once

#include <QList>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

class Conexion;

// The reads and writes of the catalog screens. Table, column and statement texts come from the program's own
// catalog descriptions, never from what a user typed; every value is bound.

// How a typed key becomes the key a catalog stores.
enum class FormaClave {
    SinCambio, // as typed
    Ceros, // zeros in front, the last `ancho` characters kept ("5" -> "005", "1234" -> "234")
    BlancosIzquierda, // blanks in front, the last `ancho` characters kept ("Q" -> " Q")
    BlancosDerecha, // blanks behind, the first `ancho` characters kept ("A" -> "A ")
};

// The stored form of `texto`. Nothing is trimmed here: the save trims the key box's text first, the search drops
// the trailing blanks of the input box's answer.
QString FormaDeClave(FormaClave forma, int ancho, const QString &texto);

// The text without the blanks at its end.
QString SinBlancosFinales(QString texto);

// The condition of a statement that finds a key as the office's database always compared keys: `columna` equal
// to the one bound value, trailing blanks ignored on either side ("ARCH " finds the stored "ARCH", "ARCH" the
// stored "ARCH  "); leading blanks and letter case count. For the searches and the existence checks of a key
// somebody typed; a key read from a row is compared exactly.
QString ClaveSinBlancosFinales(const QString &columna);

// A delete guard: a SELECT whose '?' take the parent's key (in a child catalog) and then the stored key; any
// row it returns refuses the delete with `rechazo`.
struct Guardia {
    QString sql;
    QString rechazo;
};

// A catalog table as its writes see it.
struct TablaCatalogo {
    QString tabla;
    QStringList columnasClave; // the parent's key column first in a child catalog
    QStringList columnas; // the other columns the screen writes, in the order of their values
    // A child catalog's parent table, whose key column is the first key column: a row is written only while
    // the parent's row stands, read with a lock in the write's transaction. Empty in a flat catalog.
    QString tablaPadre = {};
    // Tables whose rows of the first key column's value are deleted with the row (EliminaDeCatalogo).
    QStringList dependientes = {};
    // The insert's existence check compares the last key column without leading and trailing blanks (without
    // trailing ones only, otherwise): a key that differs from a stored one only by them is that key.
    bool claveSinBlancos = false;
};

// What a screen showed of a row: each column it compares, with the value it was read with (null: none). A
// correction or delete given it goes ahead only while the row still holds every one of those values, so that
// two workstations never silently undo each other's change.
using ValoresMostrados = QMap<QString, QVariant>;

// Inside the caller's transaction: locks the row of the key for the rest of it and tells whether the row still
// holds every value of `mostrados` (a null value: none). Writes nothing; throws ErrorBD.
enum class FilaComparada { Inexistente, Modificada, Igual };
FilaComparada BloqueaYCompara(Conexion &conexion, const TablaCatalogo &tabla, const QVariantList &clave,
    const ValoresMostrados &mostrados, const QString &operacion);

enum class ResultadoAlta { Insertado, ClaveExistente, PadreInexistente };
// Modificado: the row no longer holds what the screen showed (another workstation changed it); nothing written.
enum class ResultadoCambio { Actualizado, Inexistente, PadreInexistente, Modificado };

// In one transaction: looks for a row with the key, and inserts the key with the values when there is none.
// The look-up compares the last key column as the office's database always did, ignoring trailing blanks ("ARCH "
// is the stored "ARCH"; claveSinBlancos: leading ones too), and the writers of the table take their turn for it.
// A row inserted with the same key by another workstation meanwhile (refused by the table's unique key) also
// answers ClaveExistente; a child whose parent is gone, PadreInexistente. Throws ErrorBD on any other failure;
// nothing is written then.
ResultadoAlta InsertaEnCatalogo(
    Conexion &conexion, const TablaCatalogo &tabla, const QVariantList &clave, const QVariantList &valores);

// The next key within the parent `clave` (the parent's key, a child catalog's only): the highest stored key
// that is a number, plus one, with zeros in front to `ancho` digits; "001" when there is none, and after the
// widest ("999") the zeros ("000"). Reads only; throws ErrorBD.
QString ClaveSiguiente(Conexion &conexion, const TablaCatalogo &tabla, int ancho, const QVariant &clavePadre);

// Writes the values into the row of that key, in one transaction, the row locked and compared first with
// `mostrados`. Actualizado only when the row was written; a missing row (or more than one with the key, as when
// another workstation deleted it meanwhile), a child's missing parent and a row that no longer holds what was
// shown are told apart, and nothing is written in any of them. Throws ErrorBD.
ResultadoCambio CambiaEnCatalogo(Conexion &conexion, const TablaCatalogo &tabla, const QVariantList &clave,
    const QVariantList &valores, const ValoresMostrados &mostrados = {});

// The row of that key as it stands, every column by name; nothing when there is none. Throws ErrorBD.
std::optional<QSqlRecord> LeeFilaDeCatalogo(Conexion &conexion, const TablaCatalogo &tabla, const QVariantList &clave);

// Asks the guards in order and returns the refusal of the first that finds a row; nothing when none does.
// A guard with fewer '?' than the key's values takes the last ones. Reads only; throws ErrorBD.
std::optional<QString> RevisaGuardias(Conexion &conexion, const QList<Guardia> &guardias, const QVariantList &clave);

enum class ResultadoBaja { Eliminado, Rechazado, Inexistente, Modificado };

struct Baja {
    ResultadoBaja resultado = ResultadoBaja::Eliminado;
    QString rechazo; // when Rechazado
};

// In one transaction: locks the row of the key (Inexistente when there is none, Modificado when it no longer
// holds what `mostrados` says the screen showed), runs the guards again, deletes the rows of the dependent
// tables and then exactly that row. A reference written meanwhile by another
// workstation refuses the delete, found by a guard or by the table's foreign key, with the first guard's text. Throws
// ErrorBD on any other failure; nothing is deleted then.
Baja EliminaDeCatalogo(Conexion &conexion, const TablaCatalogo &tabla, const QList<Guardia> &guardias,
    const QVariantList &clave, const ValoresMostrados &mostrados = {});

// The first row of a catalog read; nothing when it returns none. Throws ErrorBD.
std::optional<QSqlRecord> LeeRegistroCatalogo(Conexion &conexion, const QString &sql, const QVariantList &valores);

// The rows of a grid, in a query a model may read back and forth. Throws ErrorBD.
QSqlQuery ConsultaDeRejilla(Conexion &conexion, const QString &sql, const QVariantList &valores);

// One item per row of a related catalog, "description - key", from a SELECT of the description and the key.
QStringList ElementosDeLista(Conexion &conexion, const QString &sql, const QVariantList &valores = {});

// The first column of every row, in the SELECT's order: the keys a list offers.
QStringList ClavesDeLista(Conexion &conexion, const QString &sql, const QVariantList &valores = {});
