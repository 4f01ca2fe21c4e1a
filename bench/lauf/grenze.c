/* The limit of a year run: a plain program that writes given bytes into the same files.
 * Usage: bench_lauf_grenze PAKET ZIELORDNER
 * PAKET holds, per file: the name, a NUL, the size as decimal text, a NUL, the bytes.
 * It reads the package in one piece, then opens, writes and closes each file: the least
 * any program must do to write these files. */

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "Aufruf: bench_lauf_grenze PAKET ZIELORDNER\n");
        return 2;
    }
    int paket = open(argv[1], O_RDONLY);
    struct stat info;
    if (paket < 0 || fstat(paket, &info) != 0) {
        return 1;
    }
    size_t groesse = (size_t)info.st_size;
    char* daten = malloc(groesse + 1);
    if (!daten || read(paket, daten, groesse) != (ssize_t)groesse) {
        return 1;
    }
    close(paket);
    daten[groesse] = '\0';
    if (chdir(argv[2]) != 0) {
        return 1;
    }
    for (size_t pos = 0; pos < groesse;) {
        const char* name = daten + pos;
        char* zahl = daten + pos + strlen(name) + 1;
        char* ende;
        size_t laenge = strtoul(zahl, &ende, 10);
        const char* bytes = ende + 1;
        int datei = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (datei < 0 || write(datei, bytes, laenge) != (ssize_t)laenge) {
            return 1;
        }
        close(datei);
        pos = (size_t)(bytes - daten) + laenge;
    }
    free(daten);
    return 0;
}
