// The image readers and vector importers that come with the program.
#pragma once

// Readers for TIFF, JPEG, BMP, PCX, GIF, TGA, GEM and PNG files; importers for HP-GL/2 and EPS.
// DXF and ADI plotter files have no importer.
void InstallPictureDrivers();
