/**                                                                         
 * @file     	rfconfig.h
 * @author  	Tarnel														 
 * @version 	V2.3                                                       
 * @date    	2026-12-16 09:05:07           
 * @brief   	Tarnel Configuration Tools
 * @attention                                                              
 */                                                                        
           
#ifndef __RFCONFIG__                                                       
#define __RFCONFIG__                                                       
           
/************************************************************************	
 * Name                                       	= KV433
 * Frequency                                  	= 433.92MHz
 * XTAL Frequency                             	= 26MHz
 * Modulation                                 	= GFSK
 * Data Rate                                  	= 10.00Kbps
 * Deviation                                  	= 20.00KHz
 * PA Ramp                                    	= Enable 
 * PA Comp                                    	= Disable 
 * TRx Matching Network                       	= +13 dBm
 * TX Power                                   	= +13 dBm
 * LBD Volt                                   	= 2.0 V
 * LED Enable                                 	= Enable
 * Output Level                               	= Low
 * Flicker Frequency                          	= 80ms
 * Current Selection                          	= 5 mA
 * GPIO0                                      	= NA
 * GPIO1                                      	= NA
 * Channel Step                               	= 0.2MHz
 * Mode                                       	= Packet
 * Auto Freq Hop                               	= Disable 
 * Group Number                                	= 1
 * Hopping Number                              	= 4
 * Packet Number                               	= 9
 * Key Data Flush                              	= Once only 
 * Group Interval                             	= 8symbols
 * Packet Sending Rules                        	= Keep 
 * Time-Out to Sleep                           	= Off
 * PA in TX gap                                	= On 
 * Code Length                                	= 4 bit
 * Code0                                      	= 0x01
 * Code1                                      	= 0x07
 * Startup Wait Time                           	= 15 ms
 * Preamble Enable                            	= Enable 
 * Preamble Length                            	= 16byte
 * Preamble Value                             	= 0x55 
 * Preamble Mode                              	= Each group
 * Head/Sync Enable                           	= Enable 
 * Head/Sync Length                           	= 32bit
 * Head/Sync Value                            	= 0x00000001
 * ID/ADDR Length                             	= 32bit
 * ID/ADDR Value                             	= 0x00000000
 * Key Button Mode                            	= Normal 
 * Key Data Size                              	= 7 
 * Key Data Inv                               	= No Reverse 
 * LBD Status                                 	= Disable
 * Stop Bit Enable                            	= Disable 
 * CRC Value                                  	= 0xACCC
 ************************************************************************/
           
const unsigned char rf_config[][2] = 
{
  {0x00,0x8E},
  {0x01,0x05},
  {0x02,0x7F},
  {0x03,0x70},
  {0x04,0x0F},
  {0x05,0x80},
  {0x06,0x3F},
  {0x07,0x18},
  {0x08,0x39},
  {0x09,0xC0},
  {0x0A,0x70},
  {0x0B,0x00},
  {0x0C,0x71},
  {0x0D,0x11},
  {0x0E,0x00},
  {0x0F,0x10},
  {0x10,0x04},
  {0x11,0x04},
  {0x12,0x5B},
  {0x13,0x1C},
  {0x14,0x2C},
  {0x15,0x44},
  {0x16,0x81},
  {0x17,0x1F},
  {0x18,0x26},
  {0x19,0x03},
  {0x1A,0x02},
  {0x1B,0x4C},
  {0x1C,0x43},
  {0x1D,0x01},
  {0x1E,0x1E},
  {0x1F,0xD0},
  {0x20,0x00},
  {0x21,0x00},
  {0x22,0x00},
  {0x23,0x00},
  {0x24,0x00},
  {0x25,0x1F},
  {0x26,0x08},
  {0x27,0x3F},
  {0x28,0x08},
  {0x29,0x01},
  {0x2A,0x00},
  {0x2B,0x00},
  {0x2C,0x00},
  {0x2D,0x01},
  {0x2E,0x07},
  {0x2F,0x73},
  {0x30,0x01},
  {0x31,0x02},
  {0x32,0x03},
  {0x33,0x04},
  {0x34,0x05},
  {0x35,0x06},
  {0x36,0x07},
  {0x37,0x08},
  {0x38,0x09},
  {0x39,0x0A},
  {0x3A,0x0B},
  {0x3B,0x0C},
  {0x3C,0x0D},
  {0x3D,0x0E},
  {0x3E,0x0F},
}; 

#endif
