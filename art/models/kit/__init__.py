"""The shapes, the palette and the exporter that every model is made with."""
